// Vectors handed out for one pass and taken back, so that a pass made every frame keeps
// its storage; passes that nest each get their own.
#pragma once

#include <utility>
#include <vector>

namespace pf {

template <class T>
class SpareVectors {
  public:
    // Empty, with the storage of one given back earlier.
    std::vector<T> take() {
        if (spare_.empty()) return {};
        std::vector<T> v = std::move(spare_.back());
        spare_.pop_back();
        return v;
    }
    void giveBack(std::vector<T>&& v) {
        v.clear();
        spare_.push_back(std::move(v));
    }

  private:
    std::vector<std::vector<T>> spare_;
};

}  // namespace pf
