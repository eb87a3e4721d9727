// The set-up a level's constructor runs once, before the shell shows the module.
#include <cstdio>

#include "platform/app.h"
#include "platform/random.h"
#include "runtime/developer_spawn.h"
#include "runtime/language_frame.h"
#include "runtime/level.h"

namespace commando {
namespace {

// Pairs a sound file with the Level field that holds it. The field is a pointer to member, so
// fileOf needs no level at hand; loadSounds applies it to its own.
struct SoundFile {
    pf::SoundPtr Level::*field;
    const char* path;
};

SoundFile fileOf(LevelSound sound) {
    switch (sound) {
        case LevelSound::reloadRifle:
            return {&Level::reloadRifleSound, "sesler/madde/02.mp3"};
        case LevelSound::rifle:
            return {&Level::rifleSound, "sesler/madde/23.mp3"};
        case LevelSound::pain1:
            return {&Level::pain1Sound, "sesler/pain/01.mp3"};
        case LevelSound::pain2:
            return {&Level::pain2Sound, "sesler/pain/02.mp3"};
        case LevelSound::pain3:
            return {&Level::pain3Sound, "sesler/pain/03.mp3"};
        case LevelSound::pain4:
            return {&Level::pain4Sound, "sesler/pain/04.mp3"};
        case LevelSound::bonus:
            return {&Level::bonusSound, "sesler/madde/01.mp3"};
        case LevelSound::switchClick:
            return {&Level::switchSound, "sesler/madde/17.mp3"};
        case LevelSound::step1:
            return {&Level::step1Sound, "sesler/madde/33.mp3"};
        case LevelSound::step2:
            return {&Level::step2Sound, "sesler/madde/34.mp3"};
        case LevelSound::fail:
            return {&Level::failSound, "sesler/madde/07.mp3"};
        case LevelSound::winner:
            return {&Level::winnerSound, "sesler/madde/09.mp3"};
        case LevelSound::jump:
            return {&Level::jumpSound, "sesler/madde/14.mp3"};
        case LevelSound::drums:
            return {&Level::drumsSound, "sesler/madde/21.mp3"};
        case LevelSound::gate:
            return {&Level::gateSound, "sesler/game/02.mp3"};
        case LevelSound::orvelScream:
            return {&Level::orvelScreamSound, "sesler/orvel/01.mp3"};
        case LevelSound::splash:
            return {&Level::splashSound, "sesler/madde/38.mp3"};
    }
    // Reached only by a value that matches no case. It falls back to the jump sound, so the caller
    // gets a usable field and path in every case.
    return {&Level::jumpSound, "sesler/madde/14.mp3"};
}

constexpr int kBackgroundTracks = 11;

}  // namespace

// The steps depend on each other. The commando has to be found among the world's children before
// it goes into insContainer, and it has to be there before setCommandoFlags walks that container.
// baslangic comes last, when sounds, containers and flags are in place.
void Level::setUp() {
    bindPlacedChildren();
    sharedData = pf::SharedObject::getLocal("vornData", "/");
    // Bombs read the block count from the record; nothing here is flushed.
    if (config.writesBarrelNo) sharedData->set("barrelNo", static_cast<int64_t>(total_barrel));
    sharedData->set("blockNo", static_cast<int64_t>(total_block));
    loadSounds();
    startMusic();
    subscribeDevice();
    bounds = pf::Rect::ofSize(0, 0, 1600, 900);
    // Measured before addContainers adds anything to the world.
    myBackgroundFirstWidth = myBackground->width();
    if (config.effectCleanup) {
        onFrame("removeItem", [this] { removeItem(); });
        onFrame("removeKan", [this] { removeKan(); });
    }
    // Looks at direct children only and stops at the first one with the name, whether or not the
    // cast to Figure succeeds.
    for (const auto& child : myBackground->children()) {
        if (child->name() != "commando") continue;
        commando = std::dynamic_pointer_cast<Figure>(child);
        break;
    }
    myBackground->commando = commando;
    addContainers();
    insContainer->addChild(commando);
    setCommandoFlags();
    onFrame("gravityCode", [this] { gravityCode(); });
    showHintFrames();
    enableDeveloperSpawn(*this);
    baslangic();
}

// Creates only the sounds the config lists. A field that is not listed is left as it was, which is
// why code such as stakeKill tests a sound before playing it.
void Level::loadSounds() {
    for (LevelSound sound : config.sounds) {
        const SoundFile file = fileOf(sound);
        this->*file.field = std::make_shared<pf::Sound>(file.path);
    }
    // The first pain sound stands for all four: a config that lists pain1 has to list pain2 to
    // pain4 as well, or the array holds empty entries. The shared presets list them together.
    if (pain1Sound) painSoundArray = {pain1Sound, pain2Sound, pain3Sound, pain4Sound};
}

void Level::startMusic() {
    // The cast cuts the fraction off, so draws from 0 up to but not including 1 give tracks 1 to
    // 11. A draw of 0.5 gives 5.5, cut to 5, and so track 6.
    const int track = static_cast<int>(pf::random() * kBackgroundTracks) + 1;
    char path[48];
    // Two digits with a leading zero, as in sesler/backSound/06.mp3.
    std::snprintf(path, sizeof path, "sesler/backSound/%02d.mp3", track);
    bs_01 = std::make_shared<pf::Sound>(path);
    // With every channel taken the track stays silent and the idle channel stands in.
    if (auto channel = bs_01->play(1, 999)) backSoundChannel = std::move(channel);
}

void Level::subscribeDevice() {
    pf::Device& device = pf::App::get().device();
    // On any other architecture the level subscribes to no device events here, so the back key
    // does not reach handleKeys.
    if (device.cpuArchitecture() != "ARM") return;
    // The handlers capture this level, so they must not outlive it. closeLevel removes all three
    // by the same ownKey_; a new subscription here needs its removal there.
    device.addEventListener(pf::ev::activate, ownKey_, [this](pf::Event& e) { handleActivate(e); });
    device.addEventListener(pf::ev::deactivate, ownKey_,
                            [this](pf::Event& e) { handleDeactivate(e); });
    device.addEventListener(pf::ev::keyDown, ownKey_, [this](pf::Event& e) { handleKeys(e); });
}

void Level::addContainers() {
    struct Named {
        // A reference, so the table works on the level's own pointers and copies none.
        pf::ContainerPtr& container;
        const char* name;
    };
    // The array's order is the order in which the containers join the world.
    const Named order[] = {{insContainer, "insContainer"},
                           {heliContainer, "heliContainer"},
                           {bulletContainer, "bulletContainer"},
                           {bombContainer, "bombContainer"},
                           {splashContainer, nullptr}};
    for (const Named& c : order) {
        // A container the level did not make is skipped, so the ones after it still follow in
        // order.
        if (!c.container) continue;
        if (c.name) c.container->setName(c.name);
        myBackground->addChild(c.container);
    }
}

// Resets each Figure directly inside insContainer, not the commando alone.
void Level::setCommandoFlags() {
    for (const auto& child : insContainer->children()) {
        auto* figure = dynamic_cast<Figure*>(child.get());
        // The cast gives null for a child that is not a Figure, and such a child is left
        // untouched.
        if (!figure) continue;
        figure->gravity = 0;
        figure->isWalking = false;
        figure->jumpIzin = true;
        // Lets the figure's first touch of the water make a splash. splashControl clears the flag
        // at that touch and sets it again once the figure is out of the water.
        if (config.commandoSplashes) figure->splashIzin = true;
        figure->grounded = false;
        figure->isDead = false;
    }
}

void Level::showHintFrames() {
    const int frame = languageFrame(lang);
    for (const std::string& name : config.hintClips) {
        // A name with no matching clip in the world is passed over.
        if (auto* hint = myBackground->childAs<pf::Clip>(name)) hint->gotoAndStop(frame);
    }
}

}  // namespace commando
