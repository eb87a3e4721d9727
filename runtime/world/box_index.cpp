#include "runtime/world/box_index.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace commando {
namespace {

// At most this many buckets per box, so that a wide spread of few boxes stays small.
constexpr int kBucketsPerBox = 2;

bool finite(const pf::Rect& r) {
    return std::isfinite(r.left) && std::isfinite(r.right);
}

}  // namespace

void BoxIndex::assign(const std::vector<pf::Rect>& boxes) {
    boxes_.assign(boxes.begin(), boxes.end());
    // A bucket about as wide as the boxes on average, over the span their finite edges cover;
    // a box reaching out of it lands in the end buckets.
    double left = INFINITY, right = -INFINITY, widths = 0;
    int counted = 0;
    for (const pf::Rect& r : boxes_) {
        if (r.empty() || !finite(r)) continue;
        left = std::min(left, r.left);
        right = std::max(right, r.right);
        widths += r.right - r.left;
        ++counted;
    }
    int buckets = 1;
    origin_ = 0;
    perWidth_ = 1;
    // Finite edges can still lie so far apart that their span, or the sum of the widths, is
    // not: such boxes all share one bucket rather than size the index.
    const double span = right - left;
    if (counted > 0 && span > 0 && std::isfinite(span) && std::isfinite(widths)) {
        const double typical = std::max(widths / counted, span / (kBucketsPerBox * counted));
        buckets = static_cast<int>(std::clamp(span / typical, 1.0, 1.0 * kBucketsPerBox * counted));
        origin_ = left;
        perWidth_ = buckets / span;
    }
    first_.assign(buckets + 1, 0);
    for (const pf::Rect& r : boxes_) {
        if (r.empty()) continue;
        for (int b = bucketOf(r.left), to = bucketOf(r.right); b <= to; ++b) ++first_[b + 1];
    }
    for (int b = 0; b < buckets; ++b) first_[b + 1] += first_[b];
    members_.assign(first_.back(), 0);
    marks_.assign((boxes_.size() + 63) / 64, 0);
    std::vector<int> next(first_.begin(), first_.end() - 1);
    for (int n = 0; n < static_cast<int>(boxes_.size()); ++n) {
        const pf::Rect& r = boxes_[n];
        if (r.empty()) continue;
        for (int b = bucketOf(r.left), to = bucketOf(r.right); b <= to; ++b)
            members_[next[b]++] = n;
    }
}

void BoxIndex::overlapping(const pf::Rect& box, std::vector<int>& found) const {
    found.clear();
    if (box.empty() || first_.size() < 2) return;
    const int from = bucketOf(box.left), to = bucketOf(box.right);
    if (from == to) {
        for (int m = first_[from]; m < first_[from + 1]; ++m) {
            if (boxes_[members_[m]].intersects(box)) found.push_back(members_[m]);
        }
        return;
    }
    // Over several buckets a box can turn up in each: mark the numbers found and read the
    // marks back in order, so that the answer comes ascending and once each without a sort.
    int low = static_cast<int>(boxes_.size()), high = -1;
    for (int b = from; b <= to; ++b) {
        for (int m = first_[b]; m < first_[b + 1]; ++m) {
            const int n = members_[m];
            if (!boxes_[n].intersects(box)) continue;
            marks_[n / 64] |= uint64_t{1} << (n % 64);
            low = std::min(low, n);
            high = std::max(high, n);
        }
    }
    if (high < 0) return;
    for (int w = low / 64; w <= high / 64; ++w) {
        for (uint64_t bits = marks_[w]; bits != 0; bits &= bits - 1)
            found.push_back(w * 64 + std::countr_zero(bits));
        marks_[w] = 0;
    }
}

}  // namespace commando
