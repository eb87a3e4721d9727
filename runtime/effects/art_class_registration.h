// Gives an art symbol a clip class for as long as it lives. The factory's code belongs to the
// module that registered it, so the registration must end before that module is unmapped.
#pragma once

#include <string>

#include "platform/art/library.h"

namespace commando {

class ArtClassRegistration {
  public:
    ArtClassRegistration(pf::art::Library& art, std::string symbol, pf::art::ClipFactory factory)
        : art_(art), symbol_(std::move(symbol)) {
        art_.registerClass(symbol_, std::move(factory));
    }
    ~ArtClassRegistration() { art_.unregisterClass(symbol_); }
    ArtClassRegistration(const ArtClassRegistration&) = delete;
    ArtClassRegistration& operator=(const ArtClassRegistration&) = delete;

  private:
    pf::art::Library& art_;
    std::string symbol_;
};

}  // namespace commando
