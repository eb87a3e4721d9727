// The actor side of one level: the actor classes registered with the art library while the
// level lives, and what each class shares among its members in that level.
#pragma once

#include <map>
#include <string>

#include "platform/clip.h"
#include "platform/sound.h"

namespace commando {

class ActorClasses {
  public:
    // What the members of one class share: the channel of the latest attack sound any of
    // them started, and the blood of the latest kill by one of them.
    struct ClassWide {
        pf::ChannelPtr channel;
        pf::ClipPtr blood;
    };

    ActorClasses();
    ~ActorClasses();
    ActorClasses(const ActorClasses&) = delete;
    ActorClasses& operator=(const ActorClasses&) = delete;

    // The shared state of the class drawn from `symbol`; its channel starts idle.
    ClassWide& of(const std::string& symbol);

  private:
    std::map<std::string, ClassWide> classes_;
};

}  // namespace commando
