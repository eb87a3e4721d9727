// How the controls differ between levels and the endless mode: the jump, the joystick's handler and
// camera, and the rifle's mounting. Everything else about the controls is the same in every level.
#pragma once

namespace commando {

enum class JumpKind {
    // Two jumps before the re-arm, dust on the first.
    twice,
    // Two jumps, dust on every jump and a second dust on the first.
    twiceDustEach,
    // One jump, no counter and no dust.
    once,
    // Two jumps, no dust.
    twiceNoDust,
};

// Where the walking step takes the commando's stage point from.
enum class StagePoint {
    // Taken before the step and kept in `commandoPoint` for the scripts.
    stored,
    // Taken before the step and used only there.
    local,
    // The one the vertical camera follow left in `commandoPoint` this frame.
    cameraFollow,
};

struct ControlsConfig {
    JumpKind jump = JumpKind::twice;
    bool spaceKeyJumps = true;
    // The joystick clip runs the joystick handler instead of the level object.
    bool handlerOnJoystick = false;
    // The stage x the scroll keeps the commando at.
    double scrollAnchor = 800;
    StagePoint stagePoint = StagePoint::stored;
    // The rifle and arm show whole degrees, halves rounded up.
    bool wholeAim = false;
    // `joyAllow` can hold the joystick while a script re-centres the camera.
    bool joyGate = false;
    // The shoot button only clicks.
    bool clickOnly = false;
    // The weapon sits this far below the commando's origin and 25 behind it; the muzzle lies
    // this far along it.
    double weaponDrop = 25;
    double muzzle = 173;

    bool operator==(const ControlsConfig&) const = default;
};

}  // namespace commando
