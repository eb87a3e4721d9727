// The shell's start-up and its answers to the device.
#include "shell/bolum_00.h"

#include "platform/app.h"
#include "platform/art/library.h"
#include "platform/language_frame.h"
#include "shell/art_child.h"
#include "shell/module_names.h"
#include "shell/save_defaults.h"

namespace commando {

namespace {
// Looked up directly under `backgroundMc`; a name the art lacks there makes showLanguageFrames()
// throw ArtError, which ends the constructor.
const char* const kLanguageClips[] = {"but_play", "but_exit", "levels", "but_back"};
}

Bolum00::Bolum00(const pf::art::Library& art)
    : art_(art), lang(pf::App::get().device().language()) {
    // Has to come first: `backgroundMc`, and through it the buttons wired below, are found among
    // the children this builds.
    art_.build(*this, "bolum_00");
    setName("bolum_00");
    backgroundMc = &requireClip(*this, "backgroundMc");

    // The stage is always the 1600 x 900 stage stretched to the screen in landscape: the
    // hosts fix it, so there is nothing to set here.
    sharedData = pf::SharedObject::getLocal(kSaveName, kSavePath);
    // Runs before bolumButtons(), which reads `bolumNo` from this record to decide how many cards
    // to arm.
    writeMissingDefaults(*sharedData);

    fikSound = std::make_shared<pf::Sound>("sesler/game/01.mp3");
    backSound = std::make_shared<pf::Sound>("sesler/madde/18.mp3");

    wireButtons();
    // With any other architecture, as after --arch x86, the shell neither mutes on deactivation
    // nor answers the back key.
    if (pf::App::get().device().cpuArchitecture() == "ARM") subscribeDeviceEvents();
    showLanguageFrames();
    bolumButtons();

    // Nothing but the game's own modules may be opened by name.
    auto& app = pf::App::get();
    for (int n = 1; n <= kLevelCount; ++n) app.acceptModuleName(cardName(n));
    app.acceptModuleName(kEndlessModule);
    addTrace();
}

// The device listeners capture `this`, so they must not outlive the shell. When the app is already
// gone there is nothing to detach from. Removal runs whatever the architecture, also when
// subscribeDeviceEvents() was never called.
Bolum00::~Bolum00() {
    if (!pf::App::exists()) return;
    auto& app = pf::App::get();
    app.removeTracer("shell");
    auto& device = app.device();
    device.removeEventListener(pf::ev::activate, "bolum_00");
    device.removeEventListener(pf::ev::deactivate, "bolum_00");
    device.removeEventListener(pf::ev::keyDown, "bolum_00");
}

// Play and back act on the press itself, exit only on a full click. Needs `backgroundMc` to be
// set.
void Bolum00::wireButtons() {
    requireClip(*backgroundMc, "but_play")
        .addEventListener(pf::ev::mouseDown, "bolumler_git",
                          [this](pf::Event& e) { bolumler_git(e); });
    requireClip(*backgroundMc, "but_back")
        .addEventListener(pf::ev::mouseDown, "anasayfa_git",
                          [this](pf::Event& e) { anasayfa_git(e); });
    requireClip(*backgroundMc, "but_exit")
        .addEventListener(pf::ev::click, "exit_git", [this](pf::Event& e) { exit_git(e); });
}

// The name "bolum_00" is the handle the destructor removes these by; change it in both places
// together.
void Bolum00::subscribeDeviceEvents() {
    auto& device = pf::App::get().device();
    device.addEventListener(pf::ev::activate, "bolum_00",
                            [this](pf::Event& e) { handleActivate(e); });
    device.addEventListener(pf::ev::deactivate, "bolum_00",
                            [this](pf::Event& e) { handleDeactivate(e); });
    device.addEventListener(pf::ev::keyDown, "bolum_00", [this](pf::Event& e) { handleKeys(e); });
}

// One frame number, worked out from `lang`, serves every clip in the list, so their language
// frames must be in the same order.
void Bolum00::showLanguageFrames() {
    const int frame = languageFrame(lang);
    for (const char* name : kLanguageClips) requireClip(*backgroundMc, name).gotoAndStop(frame);
}

// Sets full volume rather than the level from before deactivation, so any other global volume is
// lost across a pause.
void Bolum00::handleActivate(pf::Event&) {
    pf::App::get().setGlobalVolume(1);
}

void Bolum00::handleDeactivate(pf::Event&) {
    pf::App::get().setGlobalVolume(0);
}

void Bolum00::handleKeys(pf::Event& e) {
    // With a module open the back key belongs to its quit confirmation.
    if (e.keyCode != pf::key::back || bolumAcik) return;
    // Reached only for the back key with no module open; every other key passes on with its
    // default action untouched.
    e.preventDefault();
    pf::App::get().device().exit();
}

}  // namespace commando
