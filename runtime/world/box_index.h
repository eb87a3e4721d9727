// Boxes in one space, bucketed along x, so that the boxes another box overlaps are found
// without testing them all.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace commando {

class BoxIndex {
  public:
    // Box n keeps the number n; an empty box is never found.
    void assign(const std::vector<pf::Rect>& boxes);
    // The numbers, ascending, of the boxes that `box` overlaps as pf::Rect::intersects has it.
    void overlapping(const pf::Rect& box, std::vector<int>& found) const;

  private:
    // Rises with x, so two boxes that overlap share at least one bucket.
    int bucketOf(double x) const {
        const double t = (x - origin_) * perWidth_;
        const int last = static_cast<int>(first_.size()) - 2;
        if (!(t > 0)) return 0;
        if (t >= last) return last;
        return static_cast<int>(t);
    }

    std::vector<pf::Rect> boxes_;
    // Bucket b holds the numbers first_[b] to first_[b + 1] - 1 of `members_`, ascending.
    std::vector<int> first_;
    std::vector<int> members_;
    // One bit a box, all clear between queries: what a query over several buckets has found.
    mutable std::vector<uint64_t> marks_;
    double origin_ = 0;
    // One over the buckets' width.
    double perWidth_ = 1;
};

}  // namespace commando
