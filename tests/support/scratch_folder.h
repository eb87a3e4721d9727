// An empty folder of the running test's own under the system's temporary folder, removed with
// all it holds when the test is done.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support {

class ScratchFolder {
  public:
    // Named for `label`, the process and the test: test programs run side by side, and a
    // program may run all its tests in one process.
    explicit ScratchFolder(const std::string& label)
        : path_(std::filesystem::temp_directory_path() / name(label)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
        if (error) ADD_FAILURE() << "cannot remove " << path_ << ": " << error.message();
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    static std::string name(const std::string& label) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests have slashes in their names.
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        std::replace(name.begin(), name.end(), '/', '-');
        return "commando-" + label + "-" + std::to_string(::getpid()) + "-" + name;
    }

    std::filesystem::path path_;
};

}  // namespace testing_support
