// The level's state that travels together: the placed controls, the weapon, the quit
// warning and the loop cursors the passes share. Each keeps its fields' own names.
#pragma once

#include "actors/figure.h"
#include "platform/clip.h"
#include "platform/display_object.h"
#include "platform/sound.h"
#include "platform/timer.h"

namespace commando {

// The controls placed with the level, over the world.
struct PlacedControls {
    pf::Clip* joystick = nullptr;
    pf::Clip* jumpBut = nullptr;
    pf::Clip* shootBut = nullptr;
    pf::Clip* oklar = nullptr;
    pf::Clip* _ortala = nullptr;
};

// The commando's weapon clip, its muzzle marker and its magazine.
struct Weapon {
    pf::ClipPtr rifle;
    pf::ClipPtr riflePoint;
    int rifleMaxBullet = 20;
    bool rifleReloading = false;
};

// The back-key warning, made once and shown again at every first press.
pf::ClipPtr makeQuitUyar();

struct QuitState {
    bool quitFinished = true;
    pf::TimerPtr quitTimer;
    int quitCountDown = 0;
    pf::ClipPtr quitUyarMc = makeQuitUyar();
};

// Shared by the handlers' loops; none holds a value from one pass to the next.
struct LoopCursors {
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
};

}  // namespace commando
