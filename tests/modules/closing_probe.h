// A stand-in for a level or the endless mode in the shell's tests. It counts its frames
// and, on the frame the "shellProbe" record names, wins (raising "bolumNo" as a won level
// does) and asks the shell to close it or to load it again.
//
// Record keys, each prefixed with the module's name and a dot:
//   closeAt      frames after loading at which it closes (absent: never)
//   closeWith    "closeChild" or "closeChildReplay"; "closeWith.N" for its N-th load only
//   wins         1: the close follows a win
//   thenDispatch an event it dispatches after the first one, as a faulty module might
// It writes: loads (how many times it was built), afterDispatch (1 once its handler went on
// after the shell answered).
#pragma once

#include <string>

#include "platform/app.h"
#include "platform/module.h"
#include "platform/store.h"

namespace test_modules {

class ClosingProbe : public pf::Container {
  public:
    explicit ClosingProbe(std::string name) : name_(std::move(name)) {
        probe_ = pf::SharedObject::getLocal("shellProbe");
        save_ = pf::SharedObject::getLocal("vornData", "/");
        load_ = probe_->getInt(key("loads"), 0) + 1;
        probe_->set(key("loads"), load_);
        onFrame("close", [this] { step(); });
        // As a level's quit confirmation does: the back key never leaves the game from here.
        pf::App::get().device().addEventListener(pf::ev::keyDown, "probe", [](pf::Event& e) {
            if (e.keyCode == pf::key::back) e.preventDefault();
        });
    }

  private:
    std::string key(const std::string& k) const { return name_ + "." + k; }

    void step() {
        ++frames_;
        if (closed_ || frames_ != probe_->getInt(key("closeAt"), -1)) return;
        if (probe_->getInt(key("wins"), 0) == 1) win();
        const std::string closeWith =
            probe_->getText(key("closeWith." + std::to_string(load_)),
                            probe_->getText(key("closeWith"), "closeChild"));
        const std::string then = probe_->getText(key("thenDispatch"), "");
        dispatchEvent(closeWith);
        if (!then.empty()) dispatchEvent(then);
        closed_ = true;
        probe_->set(key("afterDispatch"), int64_t{1});
    }

    // The won outcome's progression rule.
    void win() {
        const int64_t bolumNo = save_->getInt("bolumNo", 1);
        std::string current = save_->getText("simdikiBolum", "");
        if (current.rfind("bolum_", 0) == 0) current = current.substr(6);
        const std::string two = (bolumNo < 10 ? "0" : "") + std::to_string(bolumNo);
        if (current == two && bolumNo != 28) {
            save_->set("bolumNo", bolumNo + 1);
            save_->flush();
        }
    }

    std::string name_;
    pf::StorePtr probe_;
    pf::StorePtr save_;
    int64_t load_ = 0;
    int64_t frames_ = 0;
    bool closed_ = false;
};

}  // namespace test_modules
