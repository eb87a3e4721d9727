// The replaced global operator new and delete, on malloc, with a count. In a file of their
// own, so that no caller is compiled with them inlined.
#include "bench/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace bench_support {

long allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

}  // namespace bench_support
