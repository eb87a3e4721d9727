// Any bytes as a save record file.
#include <cstdint>
#include <iostream>

#include "fuzz/scratch_folder.h"
#include "fuzz/stop_on_fault.h"
#include "fuzz/store_check.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The store reports each damaged file it sets aside; at thousands a second that only
    // buries libFuzzer's own lines.
    std::cerr.setstate(std::ios::badbit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto folder = robust::scratchFolder("fuzz-store");
    robust::stopOnFault(robust::storeFault(robust::bytesOf(data, size), folder));
    return 0;
}
