// The decoders of a bundle's entries, fed directly: the first byte picks the
// kind, the rest are the entry's bytes.
#include <cstdint>
#include <span>
#include <string>

#include "BundleChecks.h"
#include "FuzzSupport.h"
#include "engine/assets/AssetDecoders.h"
#include "engine/assets/BundleEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const kinds[] = {"texture", "atlas", "material", "text", "template"};
    const auto choice = fuzz::Choose(std::span<const std::uint8_t>(data, size), std::size(kinds));
    const engine::BundleEntry entry{"fuzz", kinds[choice.index], {choice.rest.begin(), choice.rest.end()}};
    if (const auto asset = engine::AssetDecoders::Decode(entry)) fuzz::CheckAsset(*asset);
    return 0;
}
