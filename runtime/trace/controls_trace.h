// What a headless run records of the controls every frame.
#pragma once

namespace commando {

class Level;

void addControlsTracer(Level& level);

}  // namespace commando
