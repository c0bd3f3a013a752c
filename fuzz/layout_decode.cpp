// Garden layouts and the room settings arrive in downloaded bundles: any
// bytes must read as a record or be refused with a message, and a record
// that reads must write again as the layout compiler writes it and read
// back to the same bytes. The first byte picks the record.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "game/data/layouts/BackgroundItem.h"
#include "game/data/layouts/RoomSettings.h"
#include "tools/gardens/LayoutJson.h"

using namespace LocalApplication;

namespace {

template <class T>
void ReadAndRoundTrip(std::span<const std::uint8_t> bytes) {
    std::string error;
    const auto record = T::Read(bytes, error);
    if (!record) {
        if (error.empty()) fuzz::Fail("a refused layout gave no reason");
        return;
    }
    // The input may spell numbers in other widths than the compiler does,
    // so the compiler's own bytes are the ones that must be stable.
    const std::vector<std::uint8_t> packed = LayoutJson::Pack(*record);
    const auto again = T::Read(packed, error);
    if (!again) fuzz::Fail("a written layout does not read back");
    if (LayoutJson::Pack(*again) != packed) fuzz::Fail("a layout changed on its way through the writer");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto choice = fuzz::Choose(std::span<const std::uint8_t>(data, size), 2);
    if (choice.index == 0) ReadAndRoundTrip<BackgroundItem>(choice.rest);
    else ReadAndRoundTrip<RoomSettings>(choice.rest);
    return 0;
}
