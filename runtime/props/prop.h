// A prop with code: a clip of the world bound to its art symbol, placed by the map (its
// settings are the map object's custom properties) or made by the script. Each prop handles
// its own contact with the bullets and the figures; the level calls it at fixed points of
// its passes, props in the order they were placed.
#pragma once

#include <memory>
#include <string>

#include "platform/art/tiled_map.h"
#include "platform/clip.h"

namespace commando {

class Bullet;
class Figure;
class PropStage;

class Prop : public pf::Clip {
  public:
    // The map object's settings, once the map is built and before the level's set-up. A
    // setting the prop needs and does not find throws, naming the object.
    virtual void configure(const pf::art::MapObject& object);
    // The bullet pass's bullet, after its range test and before the barrels: the prop may
    // take it (takeHeldBullet).
    virtual void takeBullet(PropStage& stage, Bullet& bullet);
    // A figure's pass, after the barrels and blocks and before the blast. Moving a barrel or
    // a block here (or in the other two) needs stage.obstacleMoved().
    virtual void meetFigure(PropStage& stage, Figure& figure);
    // A figure's pass, once it is over.
    virtual void afterFigure(PropStage& stage, Figure& figure);

  protected:
    // For configure: the setting, or an error naming the object and the setting.
    static const std::string& text(const pf::art::MapObject& object, const std::string& key);
    static double number(const pf::art::MapObject& object, const std::string& key);
};

using PropPtr = std::shared_ptr<Prop>;

}  // namespace commando
