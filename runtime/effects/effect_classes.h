// Gives the effect and prop symbols with code their clip classes (`boomMc`, `kanEffectMc`,
// `kapiTerrorMc`, `orvel_into_15`; the props of runtime/props/prop.h: `gateMc`, `gateSwitchMc`,
// `kapiMc`, `cardMc`, `kazikMc`, `waterMc`) for as long as any level lives, so that
// whatever makes one by its symbol, a map included, gets the class.
#pragma once

namespace commando {

class EffectClasses {
  public:
    EffectClasses();
    ~EffectClasses();
    EffectClasses(const EffectClasses&) = delete;
    EffectClasses& operator=(const EffectClasses&) = delete;
};

}  // namespace commando
