// Every allocation the process makes through operator new, whichever library asks, counted.
#pragma once

namespace bench_support {

// Allocations so far.
long allocations();

}  // namespace bench_support
