/*
 * Gives the props their do-nothing defaults, so that a subclass overrides only the calls it
 * answers, and the two lookups its configure reads settings with.
 */
#include "runtime/props/prop.h"

#include "platform/art/art_error.h"

namespace commando {
namespace {

// Never returns, which is why the lookups can use their iterator right after the test.
[[noreturn]] void missing(const pf::art::MapObject& object, const std::string& key,
                          const char* kind) {
    throw pf::art::ArtError("map object " + std::to_string(object.id) + " '" + object.name + "' (" +
                            object.symbol + "): needs the " + kind + " property \"" + key + "\"");
}

}  // namespace

void Prop::configure(const pf::art::MapObject& /*object*/) {}
void Prop::takeBullet(PropStage& /*stage*/, Bullet& /*bullet*/) {}
void Prop::meetFigure(PropStage& /*stage*/, Figure& /*figure*/) {}
void Prop::afterFigure(PropStage& /*stage*/, Figure& /*figure*/) {}

// The reference points into the map object's own table, so keep a copy, not the reference.
const std::string& Prop::text(const pf::art::MapObject& object, const std::string& key) {
    const auto found = object.texts.find(key);
    if (found == object.texts.end()) missing(object, key, "text");
    return found->second;
}

// Numbers have their own table: a key stored as text counts as missing here.
double Prop::number(const pf::art::MapObject& object, const std::string& key) {
    const auto found = object.numbers.find(key);
    if (found == object.numbers.end()) missing(object, key, "number");
    return found->second;
}

}  // namespace commando
