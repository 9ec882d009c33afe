// One libFuzzer program per entry point: FUZZ_ENTRY names the function (the fuzz preset).
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzTargets::FUZZ_ENTRY(data, size);
}
