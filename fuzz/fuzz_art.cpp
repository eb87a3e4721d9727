// Any bytes as a file of the art library.
#include <cstdint>

#include "fuzz/art_check.h"
#include "fuzz/scratch_folder.h"
#include "fuzz/stop_on_fault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto folder = robust::scratchFolder("fuzz-art");
    static const auto base = robust::paletteLibrary();
    robust::stopOnFault(robust::artFault(robust::bytesOf(data, size), folder, base));
    return 0;
}
