// Exact fit: window pixels and touch fractions to stage units, and SDL input landing there.
#include <gtest/gtest.h>

#include "platform/sdl/sdl_input.h"
#include "platform/stage_mapping.h"
#include "tests/support/app_fixture.h"

namespace {

using testing_support::AppTest;

// One row of the table: a window size, a point in its pixels, and the same point in units of the
// 1600 x 900 stage.
struct MappingCase {
    double windowW, windowH;
    pf::Point pixel, stage;
};

// The table pins windowToStage against numbers worked out by hand. Each axis scales on its own: at
// 2400 x 1080, pixel (240, 108) gives 240 * 1600 / 2400 = 160 and 108 * 900 / 1080 = 90.
TEST(StageMapping, WindowPixelsToStageTable) {
    const std::vector<MappingCase> cases = {
        {1280, 720, {0, 0}, {0, 0}},
        {1280, 720, {640, 360}, {800, 450}},
        {1280, 720, {1280, 720}, {1600, 900}},
        {1280, 720, {320, 180}, {400, 225}},
        // Wider than the stage: x and y stretch by different factors (1.5 and 1.2).
        {2400, 1080, {1200, 540}, {800, 450}},
        {2400, 1080, {240, 108}, {160, 90}},
        {2400, 1080, {2400, 0}, {1600, 0}},
        {1600, 900, {123, 456}, {123, 456}},
    };
    for (const auto& c : cases) {
        const pf::StageMapping m{c.windowW, c.windowH};
        const pf::Point s = m.windowToStage(c.pixel);
        EXPECT_DOUBLE_EQ(s.x, c.stage.x) << c.windowW << "x" << c.windowH;
        EXPECT_DOUBLE_EQ(s.y, c.stage.y) << c.windowW << "x" << c.windowH;
        // The way back starts from the computed stage point, so it only shows that the two
        // functions undo each other. An error shared by both would have to be caught by the table
        // checks above.
        const pf::Point back = m.stageToWindow(s);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-9);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-9);
    }
    // Touch needs no window size, hence the static call: 0.25 * 1600 = 400 and 0.75 * 900 = 675.
    EXPECT_DOUBLE_EQ(pf::StageMapping::touchToStage({0.25, 0.75}).x, 400);
    EXPECT_DOUBLE_EQ(pf::StageMapping::touchToStage({0.25, 0.75}).y, 675);
}

// A full-stage target that notes where each pointer event arrived.
class InputLandingTest : public AppTest {
  protected:
    // GoogleTest calls only the most derived SetUp, so the base one has to be called by hand, and
    // it comes before the first use of stage().
    void SetUp() override {
        AppTest::SetUp();
        target = std::make_shared<pf::Shape>();
        // Only the size is set. Kind and position keep the defaults of Primitive, and the tests
        // rely on the shape covering the whole stage from there.
        pf::Primitive p;
        p.w = 1600;
        p.h = 900;
        target->addPrimitive(p);
        stage().addChild(target);
        for (const auto& type : {pf::ev::mouseDown, pf::ev::mouseUp, pf::ev::mouseOver, pf::ev::tap,
                                 pf::ev::keyDown}) {
            // The listener copies the fields it needs out of the event, so the tests can still
            // look at them after dispatch has ended.
            target->addEventListener(type, "probe", [this](pf::Event& e) {
                seen.push_back({e.type, e.stageX, e.stageY, e.touchId, e.keyCode});
            });
        }
    }
    // The tests expect touch to be 0 for the mouse and 1 or more for fingers. The x and y are
    // stage units, not window pixels.
    struct Seen {
        std::string type;
        double x, y;
        int touch, key;
    };
    std::shared_ptr<pf::Shape> target;
    std::vector<Seen> seen;
};

// A left button event at a window pixel. The device field is not filled in here; the test about
// touch echoes sets it itself.
SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions from 0 to 1, which is why x and y are floats here and
// pixels in mouseButton. The finger id can be any number.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// SDL sends a held key as further SDL_KEYDOWN events with repeat set, so the flag is all that
// tells a fresh press from a repeated one.
SDL_Event keyEvent(SDL_Keycode sym, bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST_F(InputLandingTest, ClickLandsOnTheStagePoint) {
    struct Case {
        int windowW, windowH, x, y;
        double stageX, stageY;
    };
    // The last row stretches unevenly: 240 * 1600 / 2400 = 160, while 1000 * 900 / 1080 = 833.33.
    // The rounded figure is why the checks below allow 1e-4.
    const std::vector<Case> cases = {{1280, 720, 320, 180, 400, 225},
                                     {2400, 1080, 1200, 540, 800, 450},
                                     {2400, 1080, 240, 1000, 160, 833.333333}};
    // One input object serves every window size, so the size has to be taken from each handle call
    // and not remembered from the first.
    pf::SdlInput input(*app);
    for (const auto& c : cases) {
        // The search below takes the first mouseDown, so a leftover from the previous row would be
        // compared with the wrong point.
        seen.clear();
        input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y), c.windowW, c.windowH);
        // Letting go of the button in each round makes the next row start with a fresh press.
        input.handle(mouseButton(SDL_MOUSEBUTTONUP, c.x, c.y), c.windowW, c.windowH);
        // A tick runs before seen is read, so the checks hold whether events are delivered at once
        // or with the frame.
        ticks(1);
        // Searching by type, rather than taking seen[0], leaves room for other events, such as a
        // mouseOver, ahead of the press.
        const auto down = std::find_if(seen.begin(), seen.end(),
                                       [](const Seen& s) { return s.type == pf::ev::mouseDown; });
        ASSERT_NE(down, seen.end()) << c.windowW << "x" << c.windowH;
        EXPECT_NEAR(down->x, c.stageX, 1e-4) << c.windowW << "x" << c.windowH;
        EXPECT_NEAR(down->y, c.stageY, 1e-4) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(down->touch, 0);
    }
}

TEST_F(InputLandingTest, TouchLandsOnTheStagePointAt2400x1080) {
    pf::SdlInput input(*app);
    // Touch positions are fractions of the window, whatever its size.
    input.handle(fingerEvent(SDL_FINGERDOWN, 77, 0.1f, 0.5f), 2400, 1080);
    input.handle(fingerEvent(SDL_FINGERUP, 77, 0.1f, 0.5f), 2400, 1080);
    ticks(1);
    ASSERT_FALSE(seen.empty());
    // Unlike the mouse test, this one wants the press to be the very first event, so a finger must
    // not cause a mouseOver before it.
    EXPECT_EQ(seen[0].type, pf::ev::mouseDown);
    // 0.1 * 1600 = 160 and 0.5 * 900 = 450. The tolerance is needed because 0.1f is not exactly a
    // tenth.
    EXPECT_NEAR(seen[0].x, 160, 1e-3);
    EXPECT_NEAR(seen[0].y, 450, 1e-3);
    // SDL's finger id 77 does not reach the listener. The first finger down gets 1, as 0 stands
    // for the mouse.
    EXPECT_EQ(seen[0].touch, 1);
}

// Finger 500 takes id 1 and stays down throughout. Finger 900 takes 2 and frees it on lifting, so
// 901 gets 2 again instead of 3.
TEST_F(InputLandingTest, SecondFingerGetsItsOwnIdAndFreedIdsAreReused) {
    pf::SdlInput input(*app);
    input.handle(fingerEvent(SDL_FINGERDOWN, 500, 0.1f, 0.1f), 1280, 720);
    input.handle(fingerEvent(SDL_FINGERDOWN, 900, 0.9f, 0.9f), 1280, 720);
    input.handle(fingerEvent(SDL_FINGERUP, 900, 0.9f, 0.9f), 1280, 720);
    input.handle(fingerEvent(SDL_FINGERDOWN, 901, 0.5f, 0.5f), 1280, 720);
    input.handle(fingerEvent(SDL_FINGERUP, 901, 0.5f, 0.5f), 1280, 720);
    ticks(1);
    std::vector<int> taps;
    for (const auto& s : seen)
        if (s.type == pf::ev::tap) taps.push_back(s.touch);
    // Finger 500 never lifts and so makes no tap, which leaves one tap each from 900 and 901, both
    // under id 2.
    EXPECT_EQ(taps, (std::vector<int>{2, 2}));
}

TEST_F(InputLandingTest, MouseMotionWithoutButtonHovers) {
    pf::SdlInput input(*app);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 640;
    move.motion.y = 360;
    input.handle(move, 1280, 720);
    ticks(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, pf::ev::mouseOver);
    // The app keeps the pointer in stage units: 640 * 1600 / 1280 = 800.
    EXPECT_DOUBLE_EQ(app->pointer().x, 800);
}

TEST_F(InputLandingTest, MouseEchoesOfTouchesAreIgnored) {
    pf::SdlInput input(*app);
    SDL_Event e = mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
    // SDL marks mouse events it makes up from touches with this id. Handling them too would
    // deliver one touch twice, as a finger and as a mouse press.
    e.button.which = SDL_TOUCH_MOUSEID;
    input.handle(e, 1280, 720);
    ticks(1);
    EXPECT_TRUE(seen.empty());
}

TEST_F(InputLandingTest, KeysRepeatOnlyForSpace) {
    pf::SdlInput input(*app);
    int backs = 0;
    // Back presses are counted on the device and spaces on the target. Preventing the default here
    // must not keep the spaces from reaching the target, since two are expected there.
    app->device().addEventListener(pf::ev::keyDown, "probe", [&](pf::Event& e) {
        if (e.keyCode == pf::key::back) ++backs;
        e.preventDefault();
    });
    input.handle(keyEvent(SDLK_SPACE, false), 1280, 720);
    input.handle(keyEvent(SDLK_SPACE, true), 1280, 720);
    input.handle(keyEvent(SDLK_ESCAPE, false), 1280, 720);
    input.handle(keyEvent(SDLK_ESCAPE, true), 1280, 720);
    ticks(1);
    int spaces = 0;
    // The comparison adds 0 or 1; 32 is the key code of the space bar.
    for (const auto& s : seen) spaces += s.type == pf::ev::keyDown && s.key == 32;
    EXPECT_EQ(spaces, 2);
    // Escape arrives as the back key, and its repeat is dropped, so holding it goes back only
    // once.
    EXPECT_EQ(backs, 1);
}

// F1 draws the collision boxes only where the developer keys are on.
TEST_F(InputLandingTest, F1ShowsTheBoxesOnlyWithTheDeveloperKeys) {
    // No tick runs in this test: the flag must change inside handle itself. The first press has no
    // effect, and the next two switch the boxes on and off again.
    pf::SdlInput input(*app);
    input.handle(keyEvent(SDLK_F1, false), 1280, 720);
    EXPECT_FALSE(app->showCollisionBoxes);
    app->developerKeys = true;
    input.handle(keyEvent(SDLK_F1, false), 1280, 720);
    EXPECT_TRUE(app->showCollisionBoxes);
    input.handle(keyEvent(SDLK_F1, false), 1280, 720);
    EXPECT_FALSE(app->showCollisionBoxes);
}

// Only hiding or minimising sends the app to the background; focus alone changes nothing.
TEST_F(InputLandingTest, OnlyHidingTheWindowIsBackgrounding) {
    pf::SdlInput input(*app);
    std::vector<std::string> got;
    for (const auto& type : {pf::ev::activate, pf::ev::deactivate})
        app->device().addEventListener(type, "probe", [&](pf::Event& e) { got.push_back(e.type); });
    // Window changes share one event type and differ in the id inside it.
    auto window = [&](SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        input.handle(e, 1280, 720);
    };
    // The application's own background and foreground notices are event types of their own, so
    // they take a different route into handle than the window ids.
    auto app_event = [&](SDL_EventType type) {
        SDL_Event e{};
        e.type = type;
        input.handle(e, 1280, 720);
    };
    window(SDL_WINDOWEVENT_SHOWN);  // a new window showing: no return
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_HIDDEN);  // the same trip: no second deactivation
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_SHOWN);
    window(SDL_WINDOWEVENT_HIDDEN);
    window(SDL_WINDOWEVENT_SHOWN);
    app_event(SDL_APP_WILLENTERBACKGROUND);
    app_event(SDL_APP_DIDENTERFOREGROUND);
    ticks(1);
    // The minimise and restore trip gives the first pair, hiding and showing the second, the two
    // application events the third. Strict alternation shows that repeated notices within one trip
    // are swallowed.
    EXPECT_EQ(got,
              (std::vector<std::string>{pf::ev::deactivate, pf::ev::activate, pf::ev::deactivate,
                                        pf::ev::activate, pf::ev::deactivate, pf::ev::activate}));
}

}  // namespace
