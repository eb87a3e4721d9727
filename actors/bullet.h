// The bullet record: a `bulletMc` clip in bulletContainer whose `range` counts the frames it
// has flown. Whoever fires it moves it and counts; the bullet pass ends it.
#pragma once

#include <memory>
#include <string>

#include "platform/clip.h"

namespace commando {

class Bullet : public pf::Clip {
  public:
    Bullet();
    // A bullet of another look (the helicopter's drop).
    explicit Bullet(const std::string& symbol);

    int range = 0;
};

using BulletPtr = std::shared_ptr<Bullet>;

}  // namespace commando
