// The shell: main menu and level select on one sliding strip, and the host that loads,
// shows and unloads the level modules and the endless module.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/event.h"
#include "platform/sound.h"
#include "platform/store.h"
#include "shell/module_request.h"

namespace pf::art {
class Library;
}

namespace commando {

class Bolum00 : public pf::Clip {
  public:
    // The whole start-up: the save defaults, the sounds, the buttons, the device events,
    // the language frames and the first arming of the cards.
    explicit Bolum00(const pf::art::Library& art);
    ~Bolum00() override;

    // Requests a module as its button does: a level name takes the card's way (and writes
    // `simdikiBolum`), "endless_1" the endless button's. Other names are ignored.
    void openModule(const std::string& name);

  private:
    // Start-up and device (bolum_00.cpp).
    void wireButtons();
    void subscribeDeviceEvents();
    void showLanguageFrames();
    void handleActivate(pf::Event& e);
    void handleDeactivate(pf::Event& e);
    void handleKeys(pf::Event& e);

    // Menu navigation (menu_navigation.cpp).
    void bolumler_git(pf::Event& e);
    void anasayfa_git(pf::Event& e);

    // Level cards (level_cards.cpp).
    pf::Clip* card(int64_t level) const;
    int64_t readBolumNo() const;
    int64_t openLevel() const;
    void bolumButtons();
    void bolumButtonsNew();
    bool armed(const pf::Clip& card) const;

    // Module host (module_host.cpp).
    void cardDown(pf::Event& e);
    void exit_git(pf::Event& e);
    void request(const std::string& name);
    void onLoadComplete(ModuleRequest& r);
    void onLoadError(ModuleRequest& r, pf::Event& e);
    void onChildClose(ModuleRequest& r, pf::Event& e);
    void onChildCloseReplay(ModuleRequest& r, pf::Event& e);
    void showLoadingClip(ModuleRequest& r);
    void listenToRoot(ModuleRequest& r);
    void stopListeningToRoot(ModuleRequest& r);
    void release(ModuleRequest& r);
    bool loadingClipShown() const;

    // Trace (shell_trace.cpp).
    void addTrace();

    const pf::art::Library& art_;

    // The fields of the shell, as the game's other code knows them.
    pf::Clip* backgroundMc = nullptr;
    pf::StorePtr sharedData;
    pf::Clip* b = nullptr;
    int64_t j = 1;
    std::string bolumURL;
    bool bolumAcik = false;
    pf::SoundPtr fikSound;
    pf::SoundPtr backSound;
    std::string lang;

    // Each request stays here while its module lives, so that its loader, loading clip and
    // handlers have an owner; nothing looks a request up or refuses one because of it.
    std::vector<std::shared_ptr<ModuleRequest>> requests_;

    // A card's scale when its unlock animation began, so that an animation started while
    // another runs on it brings it back to that scale, not to a fraction of it.
    struct RestScale {
        double x, y;
    };
    std::map<const pf::Clip*, RestScale> cardsInMotion_;
};

}  // namespace commando
