// Names interned once: equal names share one number, so a search by name compares numbers.
#pragma once

#include <cstdint>
#include <string>

namespace pf {

class Name {
  public:
    Name() = default;  // no name: matches nothing
    explicit Name(const std::string& text);
    // The name if anything was ever given it, else no name: nothing can carry it.
    static Name known(const std::string& text);

    uint32_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

  private:
    uint32_t id_ = 0;
};

}  // namespace pf
