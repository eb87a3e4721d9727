// The level object: root of a level module and the one home of the level's state. Handlers,
// combat, outcome and scripts read and write its fields directly.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "actors/actor_classes.h"
#include "actors/arena.h"
#include "actors/figure.h"
#include "actors/world.h"
#include "platform/art/library.h"
#include "platform/art/tiled_map.h"
#include "platform/clip.h"
#include "platform/container.h"
#include "platform/geometry.h"
#include "platform/sound.h"
#include "platform/store.h"
#include "platform/timer.h"
#include "runtime/combat/bullet_targets.h"
#include "runtime/controls/control_state.h"
#include "runtime/effects/effect_classes.h"
#include "runtime/effects/effect_slot.h"
#include "runtime/level_config.h"
#include "runtime/level_records.h"
#include "runtime/props/prop.h"
#include "runtime/props/prop_stage.h"
#include "runtime/script/roster.h"
#include "runtime/script/scenario.h"
#include "runtime/sound/level_sounds.h"
#include "runtime/trace/combat_trace.h"
#include "runtime/world/figure_casts.h"
#include "runtime/world/world_obstacles.h"

namespace commando {

class Level : public pf::Clip, public Arena, public PropStage {
  public:
    // Builds the record and the placed children from the config's map, and the props' settings.
    // COMMANDO_LEVEL (runtime/level_module.h) then calls setUp(), so that the set-up reaches
    // the module's overrides.
    explicit Level(const LevelConfig& levelConfig);
    ~Level() override;

    const LevelConfig config;

    // --- Placed children.
    WorldPtr myBackground;
    PlacedControls placed;

    // --- Configuration values.
    const int total_barrel;
    const int total_block;
    pf::Rect bounds;

    // --- The commando: child 0 of insContainer from the set-up on.
    FigurePtr commando;

  private:
    // --- Actor classes: registered while the level lives, before its map is built, and
    // what each class shares among its members here.
    ActorClasses actorClasses_;
    // --- Effect and prop classes: registered while the level lives, before its map is built.
    EffectClasses effectClasses_;

  public:
    // --- What the actors see of the level.
    World* arenaWorld() override { return myBackground.get(); }
    ActorClasses& arenaClasses() override { return actorClasses_; }
    const ActorSettings& actorSettings() const override { return config.actors; }

    // --- What the props see of the level.
    World& stageWorld() override { return *myBackground; }
    Figure& stageCommando() override { return *commando; }
    EffectSlots& stageSlots() override { return slots; }
    LevelSounds& stageSounds() override { return sounds; }
    pf::Container* stageSplashes() override { return splashContainer.get(); }
    bool holdsBullet() const override { return cursors.my_bullets != nullptr; }
    void takeHeldBullet() override;

    // --- The latest figure spawned of each kind.
    Roster roster;
    // --- Effect slots: the latest clip of each kind of effect.
    EffectSlots slots;

    // --- Joystick, walking and camera.
    ControlState controls;

    // The script runner: its steps are per-frame handlers of this level.
    Scenario scenario{*this};

    // --- Weapon.
    Weapon weapon;

    // --- Outcome and quit.
    bool youWon = false;
    bool youLost = false;
    bool gameClosed = false;
    QuitState quit;

    // --- Loop cursors shared by the handlers.
    LoopCursors cursors;

    // --- Sounds and channels.
    LevelSounds sounds;

    // --- Containers, over the placed content of myBackground; a level lacks some.
    pf::ContainerPtr insContainer;
    pf::ContainerPtr heliContainer;
    pf::ContainerPtr bulletContainer;
    pf::ContainerPtr bombContainer;
    pf::ContainerPtr splashContainer;
    // What a level's script spawns its figures into.
    pf::Container& figures() { return *insContainer; }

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
    // Something moved a barrel or a block: the figures' passes measure them again.
    void obstacleMoved() override { obstacles_.forget(); }

    // --- Spawns and props.
    // Made without arguments, held at once as the latest of its kind, added on top of
    // `into` (where an actor sets itself up at the origin) and only then placed and turned.
    template <class K>
    std::shared_ptr<K> spawn(pf::Container& into, double x, double y, Facing facing = Facing::own) {
        auto figure = std::make_shared<K>();
        roster[K::kind] = figure;
        into.addChild(figure);
        figure->setPosition(x, y);
        face(*figure, facing);
        return figure;
    }
    // The helicopter is marked alive before it goes into its container.
    template <class K>
    std::shared_ptr<K> spawnAlive(pf::Container& into, double x, double y) {
        auto figure = std::make_shared<K>();
        roster[K::kind] = figure;
        figure->isDead = false;
        into.addChild(figure);
        figure->setPosition(x, y);
        return figure;
    }
    static void face(pf::DisplayObject& figure, Facing facing);
    // A prop made by the script: on top of myBackground, placed, and in the passes from now
    // on, after the ones placed before it.
    void addProp(const PropPtr& prop, double x, double y);
    // The same, of the class bound to `symbol`.
    template <class P>
    std::shared_ptr<P> addProp(const std::string& symbol, double x, double y) {
        auto prop = std::dynamic_pointer_cast<P>(pf::art::library().create(symbol));
        if (!prop) throw std::logic_error("'" + symbol + "' is not bound to the prop's class");
        addProp(prop, x, y);
        return prop;
    }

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
    // What a level adds to the script's trace line, besides the steps: its own flags.
    virtual void traceScript(nlohmann::json& script) const;

    // The obstacles' names, numbered from 1, made once.
    const pf::Name& barrelName(int n) const { return barrelNames_[n - 1]; }
    const pf::Name& blockName(int n) const { return blockNames_[n - 1]; }

  protected:
    template <class L>
    friend pf::DisplayObject* makeLevel();

    // The set-up, in order: save counts, sounds and music, device events, view and
    // playfield, clean-up handlers, containers, the commando into insContainer with his
    // flags, the world step, hint frames, and last the input wiring that starts the script.
    void setUp();
    // gravityCode without its outcome check, for a module that ends in its own way.
    void stepWorld();

    // After the removal step of every figure's pass, on a figure that may have just left its
    // container: the config's vertical camera follow and fall death. The props' end of the
    // pass comes after it.
    virtual void followAndFall(Figure& figure);

  private:
    void bindPlacedChildren();
    void configureProps(const pf::art::TiledMap& map);
    // The props in the world, placed or made, in that order; one a prop adds meanwhile waits
    // for the next pass (props are only ever added).
    template <class Each>
    void forEachProp(Each&& each) {
        for (size_t i = 0, now = props_.size(); i < now; ++i) {
            const PropPtr prop = props_[i].lock();
            if (prop && prop->parent() == myBackground.get()) each(*prop);
        }
    }
    void loadSounds();
    void startMusic();
    void subscribeDevice();
    void addContainers();
    void setCommandoFlags();
    void showHintFrames();
    void clampCommando();
    // The barrels then the blocks against the figure, only those it may meet tested.
    void meetObstacles(Figure& figure);
    // Barrel or block `n` as WorldObstacles numbers them, as the full loop tests it.
    void testObstacle(Figure& figure, int n);
    void landOn(Figure& figure, const pf::DisplayObject* obstacle);
    void pushOutOf(Figure& figure, const pf::DisplayObject* obstacle);
    bool present(Kind kind, const Figure& figure) const;
    void addTracer();

    // Names this level's device listeners and tracer apart from any other level's.
    const std::string ownKey_;
    // Built once: the obstacles are looked up by these names whenever the world's children change.
    std::vector<pf::Name> barrelNames_;
    std::vector<pf::Name> blockNames_;
    // Checked for each world step, each figure's pass outside one and each bullet pass.
    WorldObstacles obstacles_{*this};
    FigureCasts figureCasts_;
    BulletTargets targets_{*this, obstacles_};
    bool stepping_ = false;
    // Held weakly: a prop taken off the world may go.
    std::vector<std::weak_ptr<Prop>> props_;
    // Last, so that it goes first: it reads the fields above.
    CombatTrace combatTrace_{*this};
};

}  // namespace commando
