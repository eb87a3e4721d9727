#include "actors/swordsman.h"

#include <cstdio>

#include "actors/chance.h"

namespace commando {
namespace {

// 1 and 2 both give the short laugh, so it comes twice as often as each other one.
std::string laughPath() {
    const int n = drawFromOne(6);
    char path[32];
    std::snprintf(path, sizeof path, "sesler/human/%02d.mp3", n >= 3 ? n : 2);
    return path;
}

}  // namespace

Swordsman::Swordsman(std::string symbol)
    : MeleeFigure(std::move(symbol), "kilic", laughPath()),
      kilicAssaultSound(std::make_shared<pf::Sound>("sesler/human/06.mp3")),
      kilicAragazSound(std::make_shared<pf::Sound>("sesler/human/07.mp3")) {}

pf::Sound& Swordsman::attackSound() {
    return drawBelow(2) == 0 ? *kilicAssaultSound : *kilicAragazSound;
}

}  // namespace commando
