// Any bytes as a sound file, through the MP3 length parser.
#include <cstdint>

#include "fuzz/mp3_check.h"
#include "fuzz/stop_on_fault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    robust::stopOnFault(robust::mp3Fault(robust::bytesOf(data, size)));
    return 0;
}
