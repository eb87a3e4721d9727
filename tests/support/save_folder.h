// Where the stores read and write while a test runs, instead of the player's own save folder:
// a scratch folder, with no store open on arrival and none left open on leaving.
#pragma once

#include <filesystem>

#include "platform/store.h"
#include "tests/support/scratch_folder.h"

namespace testing_support {

class SaveFolder {
  public:
    SaveFolder() : folder_("save") {
        pf::SharedObject::closeAll();
        pf::SharedObject::setFolder(folder_.path());
    }
    // No open store outlives the folder it reads.
    ~SaveFolder() { pf::SharedObject::closeAll(); }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& path() const { return folder_.path(); }

  private:
    ScratchFolder folder_;
};

}  // namespace testing_support
