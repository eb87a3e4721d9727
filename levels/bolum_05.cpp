// Level 5: the scare in the dark. No fight: after a while the lights go out, something comes
// for the commando, and being caught ends the level as won.
#include "actors/dreska_mc.h"
#include "runtime/level_module.h"
#include "runtime/script/script_actions.h"

namespace {

using namespace commando;
using S = LevelSound;

const LevelConfig kConfig = ownConfig({
    .totalBarrel = 0,
    .totalBlock = 4,
    .writesBarrelNo = false,
    .sounds = {S::switchClick, S::step1, S::step2, S::fail, S::winner, S::jump, S::drums},
    .bulletContainer = false,
    .effectCleanup = false,
    .clamps = {.top = true, .bottom = true, .left = true},
    .wonPanel = false,
    .controls = {.jump = JumpKind::once,
                 .spaceKeyJumps = false,
                 .scrollAnchor = 450,
                 .stagePoint = StagePoint::local,
                 .clickOnly = true},
});

// A block carries a figure only while its top lies more than this below the figure's origin,
// and stands beside it only while its top lies less than this below.
constexpr double kLandingBand = 50;
constexpr int kStandingLegs = 16;
// The walk cycle's two footfalls.
constexpr int kFirstStep = 8;
constexpr int kSecondStep = 15;
// Frames of music before the lights go out.
constexpr int kLightsOutAfter = 100;
// The lights-out clip plays from here; the pursuer comes when it shows kPursuerFrame.
constexpr int kDarkStart = 2;
constexpr int kPursuerFrame = 100;
// The pursuer comes from the side of the room the commando is not on.
constexpr double kRoomMiddle = 800;
constexpr double kFarRight = 1300;
constexpr double kFarLeft = 150;
constexpr double kPursuerY = 560;

class Bolum05 : public Level {
  public:
    // The scare waits hidden until the pursuer's catch shows it.
    Bolum05() : Level(kConfig) {
        dark = childAs<pf::Clip>("dark");
        horror = childAs<pf::Clip>("horror");
        if (horror) horror->setVisible(false);
    }

    int sceneCountDown = 10;
    pf::Clip* dark = nullptr;
    pf::Clip* horror = nullptr;

    // The world step of this level alone: clamps, fall, footsteps, the visible blocks, and
    // being caught as the end. Nobody is removed and nothing is shot here.
    void gravityCode() override {
        clampToRoom();
        for (cursors.insSay = 0; cursors.insSay < insContainer->numChildren(); ++cursors.insSay) {
            cursors.ins = std::dynamic_pointer_cast<Figure>(insContainer->childAt(cursors.insSay));
            if (cursors.ins) stepFigure(*cursors.ins);
        }
        winControl(*commando);
    }

    void addDreska() {
        const double x = commando->x() < kRoomMiddle ? kFarRight : kFarLeft;
        spawn<dreskaMc>(*insContainer, x, kPursuerY, Facing::right);
    }

  private:
    void clampToRoom() {
        Figure& c = *commando;
        if (c.y() < 0) c.setY(0);
        if (c.y() > myBackground->height()) c.setY(myBackground->height());
        if (c.x() < 0) c.setX(0);
        if (c.x() > controls.myBackgroundFirstWidth) c.setX(controls.myBackgroundFirstWidth);
    }

    pf::DisplayObject* block(int n) {
        cursors.sayi_block = n;
        cursors.my_blocks = myBackground->getChildByName(blockName(n));
        return cursors.my_blocks && cursors.my_blocks->visible() ? cursors.my_blocks : nullptr;
    }

    void stepFigure(Figure& f) {
        f.setY(f.y() + f.gravity);
        f.gravity = f.grounded ? 0 : f.gravity + 1;

        if (f.legs) {
            if (!f.isWalking) {
                f.legs->gotoAndStop(kStandingLegs);
            } else {
                f.legs->play();
                if (f.legs->currentFrame() == kFirstStep) {
                    if (sounds.step1Sound) sounds.step1Sound->play();
                } else if (f.legs->currentFrame() == kSecondStep) {
                    if (sounds.step2Sound) sounds.step2Sound->play();
                }
            }
            if (youWon || youLost) f.legs->gotoAndStop(kStandingLegs);
        }

        // Every landing test before every side test; the last block decides `grounded`.
        for (int n = 1; n <= total_block; ++n) fallOnBlock(f, block(n));
        for (int n = 1; n <= total_block; ++n) blockEngel(f, block(n));
    }

    void fallOnBlock(Figure& f, const pf::DisplayObject* b) {
        if (b && f.ghostBottom && b->hitTestObject(*f.ghostBottom) &&
            b->y() > f.y() + kLandingBand) {
            f.setY(b->y() - f.ghostBottom->height() / 2);
            f.gravity = 0;
            f.grounded = true;
        } else {
            f.grounded = false;
        }
    }

    void blockEngel(Figure& f, const pf::DisplayObject* b) {
        const bool beside =
            b && f.ghost && b->hitTestObject(*f.ghost) && b->y() < f.y() + kLandingBand;
        if (!beside) {
            f.grounded = false;
            return;
        }
        const pf::Rect body = f.ghost->getBounds(&f);
        if (b->x() > f.x()) {
            f.setX(b->x() - body.width() / 2);
        } else if (b->x() + b->width() < f.x()) {
            f.setX(b->x() + b->width() + body.left + body.width() / 2);
        } else {
            f.grounded = false;
        }
    }

    // Being caught marks the commando dead: that is this level's win.
    void winControl(Figure& insan) {
        if (insan.isDead && !youWon && !youLost) youWinScreen();
    }

    void sceneComplete() {
        if (sounds.backSoundChannel) sounds.backSoundChannel->stop();
        if (dark) dark->gotoAndPlay(kDarkStart);
    }

    void scenerio() override {
        sceneCountDown = kLightsOutAfter;
        scenario.chain({
            {"story_1", [this] { return --sceneCountDown == 0; }, [this] { sceneComplete(); }},
            {"story_2", [this] { return dark && dark->currentFrame() == kPursuerFrame; },
             [this] { addDreska(); }},
        });
    }
};

}  // namespace

COMMANDO_LEVEL(Bolum05, kConfig)
