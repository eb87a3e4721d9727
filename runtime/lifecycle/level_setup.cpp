// The set-up a level's constructor runs once, before the shell shows the module.
#include <cstdio>

#include "platform/app.h"
#include "platform/language_frame.h"
#include "platform/random.h"
#include "runtime/controls/developer_spawn.h"
#include "runtime/level.h"

namespace commando {
namespace {

// The field points into LevelSounds rather than at one level's object, so fileOf can be a free
// function and loadSounds picks the object to fill.
struct SoundFile {
    pf::SoundPtr LevelSounds::*field;
    const char* path;
};

SoundFile fileOf(LevelSound sound) {
    switch (sound) {
        case LevelSound::reloadRifle:
            return {&LevelSounds::reloadRifleSound, "sesler/madde/02.mp3"};
        case LevelSound::rifle:
            return {&LevelSounds::rifleSound, "sesler/madde/23.mp3"};
        case LevelSound::pain1:
            return {&LevelSounds::pain1Sound, "sesler/pain/01.mp3"};
        case LevelSound::pain2:
            return {&LevelSounds::pain2Sound, "sesler/pain/02.mp3"};
        case LevelSound::pain3:
            return {&LevelSounds::pain3Sound, "sesler/pain/03.mp3"};
        case LevelSound::pain4:
            return {&LevelSounds::pain4Sound, "sesler/pain/04.mp3"};
        case LevelSound::bonus:
            return {&LevelSounds::bonusSound, "sesler/madde/01.mp3"};
        case LevelSound::switchClick:
            return {&LevelSounds::switchSound, "sesler/madde/17.mp3"};
        case LevelSound::step1:
            return {&LevelSounds::step1Sound, "sesler/madde/33.mp3"};
        case LevelSound::step2:
            return {&LevelSounds::step2Sound, "sesler/madde/34.mp3"};
        case LevelSound::fail:
            return {&LevelSounds::failSound, "sesler/madde/07.mp3"};
        case LevelSound::winner:
            return {&LevelSounds::winnerSound, "sesler/madde/09.mp3"};
        case LevelSound::jump:
            return {&LevelSounds::jumpSound, "sesler/madde/14.mp3"};
        case LevelSound::drums:
            return {&LevelSounds::drumsSound, "sesler/madde/21.mp3"};
        case LevelSound::gate:
            return {&LevelSounds::gateSound, "sesler/game/02.mp3"};
        case LevelSound::orvelScream:
            return {&LevelSounds::orvelScreamSound, "sesler/orvel/01.mp3"};
        case LevelSound::splash:
            return {&LevelSounds::splashSound, "sesler/madde/38.mp3"};
    }
    // No case returns here; only a value outside the listed ones does. It is treated as the jump
    // sound, so the result has a valid field and path.
    return {&LevelSounds::jumpSound, "sesler/madde/14.mp3"};
}

// The upper end of the track numbers startMusic can draw, so files 01 to 11 have to exist in
// sesler/backSound.
constexpr int kBackgroundTracks = 11;

}  // namespace

// Order matters here. Sounds and music come before the frame handlers and baslangic, the world's
// children are searched before the commando is put into insContainer, and the flags are set only
// after that, because setCommandoFlags finds its figures through the container.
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
    // Read while the containers are still outside the world, so they have no part in this width.
    controls.myBackgroundFirstWidth = myBackground->width();
    if (config.effectCleanup) {
        onFrame("removeItem", [this] { removeItem(); });
        onFrame("removeKan", [this] { removeKan(); });
    }
    // The first direct child named commando ends the search. The pointer is cast, not copied into
    // a new object, so level and world share the same figure.
    for (const auto& child : myBackground->children()) {
        if (child->name() != "commando") continue;
        commando = std::dynamic_pointer_cast<Figure>(child);
        break;
    }
    // The world keeps its own pointer to the same figure.
    myBackground->commando = commando;
    addContainers();
    insContainer->addChild(commando);
    setCommandoFlags();
    onFrame("gravityCode", [this] { gravityCode(); });
    showHintFrames();
    // Called once the commando, the containers and the frame handlers are in place, and before
    // baslangic starts the level.
    enableDeveloperSpawn(*this);
    baslangic();
}

// Turns the config's list into Sound objects. A sound listed twice is made twice and the later
// object replaces the first; one not listed leaves its field alone, so users of these fields test
// them first, as presentOutcome does with the drums.
void Level::loadSounds() {
    for (LevelSound sound : config.sounds) {
        const SoundFile file = fileOf(sound);
        sounds.*file.field = std::make_shared<pf::Sound>(file.path);
    }
    // Only pain1 is tested, so the four pain sounds have to be listed together for the array to
    // have no empty entry.
    if (sounds.pain1Sound)
        sounds.painSoundArray = {sounds.pain1Sound, sounds.pain2Sound, sounds.pain3Sound,
                                 sounds.pain4Sound};
}

void Level::startMusic() {
    // Scales the draw to 0 up to 11, drops the fraction and adds 1. A draw of 0.95 gives 10.45,
    // cut to 10, and so track 11.
    const int track = static_cast<int>(pf::random() * kBackgroundTracks) + 1;
    char path[48];
    // The path takes 23 characters and its end mark, well within the buffer, and snprintf would
    // cut a longer one instead of writing past the end.
    std::snprintf(path, sizeof path, "sesler/backSound/%02d.mp3", track);
    sounds.bs_01 = std::make_shared<pf::Sound>(path);
    // With every channel taken the track stays silent and the idle channel stands in.
    if (auto channel = sounds.bs_01->play(1, 999)) sounds.backSoundChannel = std::move(channel);
}

void Level::subscribeDevice() {
    pf::Device& device = pf::App::get().device();
    // Everywhere but on ARM this returns early, and the level is then not closed by activation nor
    // warned about by the back key.
    if (device.cpuArchitecture() != "ARM") return;
    // ownKey_ ties the three listeners to this level, and closeLevel passes the same key to remove
    // them before the shell unloads it. With another key here they would stay registered with a
    // pointer to a level that is gone.
    device.addEventListener(pf::ev::activate, ownKey_, [this](pf::Event& e) { handleActivate(e); });
    device.addEventListener(pf::ev::deactivate, ownKey_,
                            [this](pf::Event& e) { handleDeactivate(e); });
    device.addEventListener(pf::ev::keyDown, ownKey_, [this](pf::Event& e) { handleKeys(e); });
}

// Puts the level's containers into the world in a fixed order and names them, so that they can be
// looked up by name.
void Level::addContainers() {
    struct Named {
        pf::ContainerPtr& container;
        const char* name;
    };
    const Named order[] = {{insContainer, "insContainer"},
                           {heliContainer, "heliContainer"},
                           {bulletContainer, "bulletContainer"},
                           {bombContainer, "bombContainer"},
                           {splashContainer, nullptr}};
    for (const Named& c : order) {
        // Containers are optional: an empty pointer means the level has none of that sort.
        if (!c.container) continue;
        // The splash container has no name in the table and keeps the one it has.
        if (c.name) c.container->setName(c.name);
        myBackground->addChild(c.container);
    }
}

// Gives the figures in insContainer their starting state: no gravity built up, not on the ground,
// allowed to jump. It has to run after the commando is added, or the commando would be missed.
void Level::setCommandoFlags() {
    for (const auto& child : insContainer->children()) {
        auto* figure = dynamic_cast<Figure*>(child.get());
        if (!figure) continue;
        figure->gravity = 0;
        figure->isWalking = false;
        figure->jumpIzin = true;
        // Without this setting the flag is left as it was. splashControl makes a splash only when
        // the flag is set, then clears it until the figure leaves the water.
        if (config.commandoSplashes) figure->splashIzin = true;
        figure->grounded = false;
        figure->isDead = false;
    }
}

void Level::showHintFrames() {
    // Worked out once, since the frame depends on the language and not on the clip.
    const int frame = languageFrame(lang);
    for (const std::string& name : config.hintClips) {
        if (auto* hint = myBackground->childAs<pf::Clip>(name)) hint->gotoAndStop(frame);
    }
}

}  // namespace commando
