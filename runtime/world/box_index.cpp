#include "runtime/world/box_index.h"

#include <algorithm>
#include <cmath>

namespace commando {
namespace {

// At most this many buckets per box, so that a wide spread of few boxes stays small.
constexpr int kBucketsPerBox = 2;

bool finite(const pf::Rect& r) {
    return std::isfinite(r.left) && std::isfinite(r.right);
}

}  // namespace

void BoxIndex::assign(std::vector<pf::Rect> boxes) {
    boxes_ = std::move(boxes);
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
    width_ = 1;
    // Finite edges can still lie so far apart that their span, or the sum of the widths, is
    // not: such boxes all share one bucket rather than size the index.
    const double span = right - left;
    if (counted > 0 && span > 0 && std::isfinite(span) && std::isfinite(widths)) {
        const double typical = std::max(widths / counted, span / (kBucketsPerBox * counted));
        buckets = static_cast<int>(std::clamp(span / typical, 1.0, 1.0 * kBucketsPerBox * counted));
        origin_ = left;
        width_ = span / buckets;
    }
    first_.assign(buckets + 1, 0);
    for (const pf::Rect& r : boxes_) {
        if (r.empty()) continue;
        for (int b = bucketOf(r.left), to = bucketOf(r.right); b <= to; ++b) ++first_[b + 1];
    }
    for (int b = 0; b < buckets; ++b) first_[b + 1] += first_[b];
    members_.assign(first_.back(), 0);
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
    for (int b = from; b <= to; ++b) {
        for (int m = first_[b]; m < first_[b + 1]; ++m) {
            if (boxes_[members_[m]].intersects(box)) found.push_back(members_[m]);
        }
    }
    if (from == to) return;
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

}  // namespace commando
