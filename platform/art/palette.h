// Colours of the art: written as "#rrggbb" / "#rrggbbaa" or by a palette name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/shape.h"

namespace pf::art {

std::optional<pf::Color> parseHexColor(std::string_view text);

class Palette {
  public:
    void add(const std::string& name, pf::Color color) { colors_[name] = color; }
    bool has(const std::string& name) const { return colors_.count(name) != 0; }
    // A "#..." colour or a palette name; nothing when it is neither.
    std::optional<pf::Color> resolve(const std::string& text) const;

  private:
    std::map<std::string, pf::Color> colors_;
};

}  // namespace pf::art
