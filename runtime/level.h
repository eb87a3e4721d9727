// The level object: root of a level module and the one home of the level's state. Handlers,
// combat, outcome and scripts read and write its fields directly.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/actor_classes.h"
#include "platform/clip.h"
#include "platform/container.h"
#include "platform/geometry.h"
#include "platform/sound.h"
#include "platform/store.h"
#include "platform/timer.h"
#include "runtime/combat_trace.h"
#include "runtime/effect_classes.h"
#include "runtime/figure.h"
#include "runtime/level_config.h"
#include "runtime/scenario.h"
#include "runtime/world.h"

namespace commando {

class Level : public pf::Clip {
  public:
    // Builds the record and the placed children from the config's map. A module's own
    // constructor then calls setUp(), so that set-up reaches the module's overrides.
    explicit Level(const LevelConfig& levelConfig);
    ~Level() override;

    const LevelConfig config;

    // --- Placed children.
    WorldPtr myBackground;
    pf::Clip* joystick = nullptr;
    pf::Clip* jumpBut = nullptr;
    pf::Clip* shootBut = nullptr;
    pf::Clip* oklar = nullptr;
    pf::Clip* _ortala = nullptr;

    // --- Configuration values.
    const int total_barrel;
    const int total_block;
    const double minSound = 0.1;
    const double distanceGrace = 500;
    const double minDistance = 1500;
    const int _radius = 30;
    const double _tension = 0.5;
    pf::Rect bounds;

    // --- The commando: child 0 of insContainer from the set-up on.
    FigurePtr commando;

    // --- Actor classes: registered while the level lives, before its map is built, and
    // what each class shares among its members here.
    ActorClasses actorClasses{*this};
    // --- Effect and prop classes: registered while the level lives, before its map is built.
    EffectClasses effectClasses;

    // --- Roster: the latest figure spawned of each kind; never cleared.
    FigurePtr terror;
    FigurePtr kelAdam;
    FigurePtr sniperci;
    FigurePtr flameBuba;
    FigurePtr chainSaw;
    FigurePtr deccal;
    FigurePtr heli;
    FigurePtr kilicli;
    FigurePtr kilicliSab;
    FigurePtr bomberTerror;
    FigurePtr terrorSab;
    FigurePtr jet;
    FigurePtr tank;
    FigurePtr bombali;
    FigurePtr mini;
    pf::ClipPtr tenekePoint;
    FigurePtr dreska;

    // --- Effect slots: the latest clip of each kind of effect.
    pf::ClipPtr spare;
    pf::ClipPtr boom;
    pf::ClipPtr kan;
    pf::ClipPtr kanEffect;
    pf::ClipPtr kemikEffect;
    pf::ClipPtr chainDie;
    pf::ClipPtr kilicliDie;
    pf::ClipPtr deccalDie;
    pf::ClipPtr qvJump;
    pf::ClipPtr puf;
    pf::ClipPtr blood;
    pf::ClipPtr splash;
    pf::ClipPtr holo;

    // --- Joystick, walking and camera.
    double _startX = 0;
    double _startY = 0;
    bool _isDragging = false;
    int _angle = 0;
    double _xSpeed = 0;
    bool allowWalking = true;
    bool kolAllow_commando = true;
    int jumpSay = 0;
    pf::Point commandoPoint;
    double myBackgroundFirstWidth = 0;
    bool joyAllow = true;

    // --- Script props and flags: level 4's wall, key card and its pick-up; level 2's gate
    // switches, true until each has opened the gate; the water levels' water.
    pf::ClipPtr duvar;
    pf::ClipPtr card;
    bool cardTaken = false;
    bool gate1_allow = true;
    bool gate2_allow = true;
    pf::ClipPtr water;
    // The script runner: its steps are per-frame handlers of this level.
    Scenario scenario{*this};

    // --- Weapon.
    pf::ClipPtr rifle;
    pf::ClipPtr riflePoint;
    int rifleMaxBullet = 20;
    bool rifleReloading = false;

    // --- Outcome and quit.
    bool youWon = false;
    bool youLost = false;
    bool gameClosed = false;
    bool quitFinished = true;
    pf::TimerPtr quitTimer;
    int quitCountDown = 0;
    // Made with the level and shown again at every first back press.
    pf::ClipPtr quitUyarMc = makeQuitUyar();

    // --- Loop cursors shared by the handlers; none holds a value from one pass to the next.
    int insSay = 0;
    FigurePtr ins;
    int sayi_barrel = 0;
    pf::DisplayObject* my_barrels = nullptr;
    int sayi_block = 0;
    pf::DisplayObject* my_blocks = nullptr;
    pf::DisplayObject* my_bullets = nullptr;
    pf::DisplayObject* my_bombs = nullptr;
    double currentDistance = 0;
    pf::SoundTransform weaponVolume;

    // --- Sounds and channels; a sound the level does not load stays null.
    pf::SoundPtr bs_01;
    pf::ChannelPtr backSoundChannel;
    pf::SoundPtr jumpSound;
    pf::SoundPtr rifleSound;
    pf::SoundPtr reloadRifleSound;
    pf::SoundPtr pain1Sound;
    pf::SoundPtr pain2Sound;
    pf::SoundPtr pain3Sound;
    pf::SoundPtr pain4Sound;
    std::vector<pf::SoundPtr> painSoundArray;
    pf::SoundPtr failSound;
    pf::SoundPtr winnerSound;
    pf::SoundPtr drumsSound;
    pf::SoundPtr gateSound;
    pf::SoundPtr bonusSound;
    pf::SoundPtr switchSound;
    pf::SoundPtr step1Sound;
    pf::SoundPtr step2Sound;
    pf::SoundPtr orvelScreamSound;
    pf::SoundPtr splashSound;
    pf::ChannelPtr commandoSoundChannel;
    pf::ChannelPtr painSoundChannel;

    // --- Containers, over the placed content of myBackground; a level lacks some.
    pf::ContainerPtr insContainer;
    pf::ContainerPtr heliContainer;
    pf::ContainerPtr bulletContainer;
    pf::ContainerPtr bombContainer;
    pf::ContainerPtr splashContainer;

    // --- Save record and language.
    pf::StorePtr sharedData;
    std::string lang;

    // --- World step and figure physics.
    // The per-frame driver: hit passes re-armed, enemy volumes, clamps, figure pass,
    // lost-outcome check.
    virtual void gravityCode();
    // Sets `channel` from the distance between the two figures.
    void sesVolume(const Figure& kulakAdam, const Figure& sesAdam, pf::SoundChannel& channel);
    // One figure's pass: legs, fall, barrels, blocks, blast, removal.
    void physics(Figure& figure);
    void loseControl(Figure& hero);
    // The roster field of a kind.
    FigurePtr& roster(Kind kind);

    // --- Clean-up, combat and outcome.
    void removeItem();
    void removeKan();
    void bulletHitControl();
    void bombHitControl();
    virtual void youLoseScreen();
    virtual void youWinScreen();
    // Sets `gameClosed`, takes the device handlers off and sends "closeChild" or
    // "closeChildReplay"; the shell unloads the level before it returns, so a caller does
    // nothing after it. Once closed, a level sends nothing more.
    void closeLevel(const std::string& event);

    // --- Device.
    void handleActivate(pf::Event& event);
    void handleDeactivate(pf::Event& event);
    void handleKeys(pf::Event& event);
    // The back key: the first press shows the warning, a press while it shows closes.
    void quitUyari_native();
    // The warning's timer: its one tick, then its completion, which starts the fade-out.
    void quitGeriSayim(pf::Event& event);
    void quitComplete(pf::Event& event);
    // The end of the fade-out: the warning leaves and the next press shows it again.
    void quitFinish();
    static pf::ClipPtr makeQuitUyar();

    // --- Controls and script.
    // The input wiring, once, at the end of the set-up; starts the script last.
    void baslangic();
    // The jump from the button and from the space key; the re-arm after a jump tween.
    void jumpMe(pf::Event& event);
    void jumpMeKeyboard(pf::Event& event);
    void izinVer();
    void jumpIzinTest();
    // The joystick's hold: a press on it starts one, a release anywhere on the level ends it.
    void on_mouseDown(pf::Event& event);
    void on_mouseUp(pf::Event& event);
    // Every frame: knob, facing, walking, scrolling and aim.
    void on_enterFrame();
    // Lets the joystick run again after a script's camera re-centre.
    void joyAllowFunc();
    // The rifle: mounted on the commando, its muzzle marker kept up every frame.
    void addRifle();
    void riflePointUpdate();
    // The shoot button's tap; the grenade levels replace it.
    virtual void shoot_rifle(pf::Event& event);
    // One reload step of a tap on an empty magazine.
    void rifleChargerControl();
    // The level's script: start set, props, first step.
    virtual void scenerio() = 0;

  protected:
    // The set-up, in order: save counts, sounds and music, device events, view and
    // playfield, clean-up handlers, containers, the commando into insContainer with his
    // flags, the world step, hint frames, and last the input wiring that starts the script.
    void setUp();
    // gravityCode without its outcome check, for a module that ends in its own way.
    void stepWorld();

    // Per-level steps of the figure pass. Each runs for every figure of the pass.
    // After barrels and blocks, before the blast: doors and stakes.
    virtual void beforeBlast(Figure& figure);
    // After the removal step, on a figure that may have just left its container: camera
    // follow, gate triggers, fall death.
    virtual void afterRemoval(Figure& figure);
    // Right after physics, in the world step: the water levels' splash check.
    virtual void afterPhysics(Figure& figure);

  private:
    void bindPlacedChildren();
    void loadSounds();
    void startMusic();
    void subscribeDevice();
    void addContainers();
    void setCommandoFlags();
    void showHintFrames();
    void clampCommando();
    void landOn(Figure& figure, const pf::DisplayObject* obstacle);
    void pushOutOf(Figure& figure, const pf::DisplayObject* obstacle);
    bool present(Kind kind, const Figure& figure) const;
    void addTracer();

    // Names this level's device listeners and tracer apart from any other level's.
    const std::string ownKey_;
    // Built once: the obstacles are looked up by these names every pass.
    std::vector<std::string> barrelNames_;
    std::vector<std::string> blockNames_;
    // Last, so that it goes first: it reads the fields above.
    CombatTrace combatTrace_{*this};
};

}  // namespace commando
