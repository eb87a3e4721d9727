// Any bytes as a Tiled map.
#include <cstdint>

#include "fuzz/map_check.h"
#include "fuzz/scratch_folder.h"
#include "fuzz/stop_on_fault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Folder and library are made on the first input and then reused; mapFault overwrites the same
    // map file each time.
    static const auto folder = robust::scratchFolder("fuzz-tiled-map");
    static const auto lib = robust::mapFixtureLibrary();
    robust::stopOnFault(robust::mapFault(robust::bytesOf(data, size), folder, lib));
    return 0;
}
