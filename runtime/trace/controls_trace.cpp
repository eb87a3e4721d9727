/*
 * Registers a tracer under the fixed key `controls` that records the joystick, the commando, the
 * world's x and the rifle. The commando, myBackground and the rifle are read directly, so they
 * must exist whenever a frame is traced.
 */
#include "runtime/trace/controls_trace.h"

#include <nlohmann/json.hpp>

#include "platform/app.h"
#include "runtime/level.h"

namespace commando {
namespace {

int commandoBullets(const Level& level) {
    if (!level.bulletContainer) return 0;
    int n = 0;
    // The comparison adds 0 or 1: four children, three of them named comBullet, give 3.
    for (const auto& child : level.bulletContainer->children()) n += child->name() == "comBullet";
    return n;
}

}  // namespace

void addControlsTracer(Level& level) {
    pf::App::get().addTracer("controls", [&level](nlohmann::json& out) {
        // Without a joystick or a knob `knobX` is still written, as 0.
        const pf::DisplayObject* knob =
            level.placed.joystick ? level.placed.joystick->getChildByName("knob") : nullptr;
        out["controls"] = {
            {"_isDragging", level.controls._isDragging},
            {"_angle", level.controls._angle},
            {"knobX", knob ? knob->x() : 0.0},
            {"jumpSay", level.controls.jumpSay},
            {"jumpIzin", level.commando->jumpIzin},
            {"isWalking", level.commando->isWalking},
            {"facing", level.commando->scaleX()},
            {"worldX", level.myBackground->x()},
            {"rifleMaxBullet", level.weapon.rifleMaxBullet},
            {"rifleReloading", level.weapon.rifleReloading},
            {"rifleFrame", level.weapon.rifle->currentFrame()},
            {"rifleRotation", level.weapon.rifle->rotation()},
            {"bullets", commandoBullets(level)},
        };
    });
}

}  // namespace commando
