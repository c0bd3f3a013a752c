// Animation figures arrive in downloaded bundles: any bytes must read as a
// figure or be refused with the fault named, never crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzSupport.h"
#include "engine/anim/AnimDataReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto result = engine::AnimDataReader::Read(fuzz::AsText(std::span<const std::uint8_t>(data, size)));
    if (!result.data && result.error.empty()) fuzz::Fail("a refused figure gave no reason");
    if (result.data && !result.error.empty()) fuzz::Fail("a figure that reads also gave an error");
    return 0;
}
