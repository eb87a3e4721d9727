/*
 * Builds two fixed scenes, the same on every run because every size, colour and position is
 * computed from loop counters. Both builders take their figures from makeFigure, passing one
 * running shape number through all of them, so neighbouring shapes differ in kind, outline and
 * colour. The first scene also has a backdrop, added first so that it lies behind, and text on
 * top.
 */
#include "bench/busy_scene.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/clip.h"
#include "platform/shape.h"
#include "platform/text_field.h"

namespace bench_support {

namespace {

using K = pf::Primitive::Kind;

// The remainders keep each channel within a byte for i from 0 up: red 60 to 249, green 40 to 239,
// blue 30 to 239. Every fourth colour is translucent; i = 4 gives 82, 228, 154 with alpha 180.
pf::Color colour(int i) {
    return {static_cast<uint8_t>(60 + (i * 53) % 190), static_cast<uint8_t>(40 + (i * 97) % 200),
            static_cast<uint8_t>(30 + (i * 31) % 210), static_cast<uint8_t>(i % 4 ? 255 : 180)};
}

// Kind follows i % 5 and outline i % 3, so the pairing repeats every 15 shapes.
pf::Primitive primitive(int i) {
    pf::Primitive p;
    p.fill = colour(i);
    p.x = -30;
    p.y = -20;
    p.w = 60 + i % 5 * 10;
    p.h = 40 + i % 3 * 10;
    switch (i % 5) {
        case 0:
            p.kind = K::rect;
            break;
        case 1:
            p.kind = K::roundRect;
            p.radius = 10;
            break;
        case 2:
            p.kind = K::ellipse;
            break;
        case 3:  // a concave arrow
            p.kind = K::polygon;
            p.points = {{-30, -10}, {0, -10}, {0, -25}, {30, 0}, {0, 25}, {0, 10}, {-30, 10}};
            break;
        default:
            p.kind = K::polyline;
            p.filled = false;
            p.points = {{-30, 10}, {-10, -15}, {10, 15}, {30, -10}};
            break;
    }
    // A polyline has no fill and would not show without a stroke, so it gets one whatever i % 3
    // is, as with i = 4.
    if (i % 3 == 0 || p.kind == K::polyline) {
        p.strokeWidth = 3;
        p.stroke = {20, 20, 20, 255};
    }
    return p;
}

// A figure of 3 nested parts, every part holding 5 shapes; `n` numbers the shapes.
std::shared_ptr<pf::Clip> makeFigure(int f, int& n) {
    auto figure = std::make_shared<pf::Clip>();
    figure->setRotation(f * 17 - 40);
    figure->setScaleX(f % 2 ? -1.1 : 0.9);
    figure->setScaleY(1 + (f % 3) * 0.1);
    pf::Container* parent = figure.get();
    for (int level = 0; level < 3; ++level) {
        auto part = std::make_shared<pf::Clip>();
        part->setPosition(level * 25, level * 15);
        part->setRotation(level * 20);
        part->setScaleX(0.8);
        part->setScaleY(0.8);
        part->setAlpha(level == 2 ? 0.8 : 1);
        for (int s = 0; s < 5; ++s) {
            auto shape = std::make_shared<pf::Shape>();
            shape->addPrimitive(primitive(n++));
            shape->setPosition(s * 20 - 40, s * 12 - 24);
            shape->setRotation(s * 30);
            part->addChild(shape);
        }
        parent->addChild(part);
        // The next part goes inside this one, so transforms compound: the innermost is scaled by
        // 0.8 three times, about 0.51, and turned 0 + 20 + 40 = 60 degrees within the figure.
        parent = part.get();
    }
    return figure;
}

}  // namespace

void buildBusyScene(pf::App& app) {
    pf::Container& stage = app.stage();
    auto backdrop = std::make_shared<pf::Shape>();
    pf::Primitive sky;
    sky.w = 1600;
    sky.h = 900;
    sky.fill = {90, 150, 210, 255};
    backdrop->addPrimitive(sky);
    stage.addChild(backdrop);

    // 20 figures of 3 nested parts each, every part holding 5 shapes: 300 shapes.
    int n = 0;
    for (int f = 0; f < 20; ++f) {
        auto figure = makeFigure(f, n);
        // Five columns by four rows; figure 7 is in column 2, row 1, at 740, 320.
        figure->setPosition(80 + (f % 5) * 330, 120 + (f / 5) * 200);
        stage.addChild(figure);
    }

    for (int t = 0; t < 12; ++t) {
        auto text = std::make_shared<pf::TextField>();
        text->text = t % 2 ? "Skor " + std::to_string(t * 1250) : "Bölüm " + std::to_string(t);
        text->size = 24 + t * 4;
        text->bold = t % 3 != 0;
        text->color = colour(t * 7);
        text->align = static_cast<pf::TextField::Align>(t % 3);
        text->setPosition(100 + (t % 4) * 400, 60 + (t / 4) * 300);
        text->setRotation(t % 4 == 3 ? -15 : 0);
        stage.addChild(text);
    }
}

void buildOffStageScene(pf::App& app) {
    auto world = std::make_shared<pf::Container>();
    world->setX(-3000);
    int n = 0;
    for (int f = 0; f < 250; ++f) {
        auto figure = makeFigure(f, n);
        // With the world at -3000, figure 38 has its origin at stage x 40 and figure 57 at 1560;
        // those between them are the ones in a 1600 wide view.
        figure->setPosition(f * 80.0, 150 + (f % 4) * 180);
        world->addChild(figure);
    }
    app.stage().addChild(world);
}

}  // namespace bench_support
