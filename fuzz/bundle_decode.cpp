// Bundle files come from the install folder or a download: any bytes must
// give a bundle or a refusal. Half of the inputs get their closing CRC put
// right, so that the fuzzer reaches the entries and their decoders.
#include <zlib.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "BundleChecks.h"
#include "FuzzSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto choice = fuzz::Choose(std::span<const std::uint8_t>(data, size), 2);
    std::vector<std::uint8_t> bytes(choice.rest.begin(), choice.rest.end());
    if (choice.index == 1 && bytes.size() >= 4) {
        const auto body = static_cast<uInt>(bytes.size() - 4);
        const auto crc = static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0), bytes.data(), body));
        for (int i = 0; i < 4; ++i) bytes[body + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    }

    if (const auto entries = engine::BundleArchive::Read(bytes)) {
        // What was read writes and reads back the same.
        std::vector<std::uint8_t> again;
        if (!engine::BundleArchive::Write(*entries, again)) fuzz::Fail("a bundle that was read cannot be written");
        const auto reread = engine::BundleArchive::Read(again);
        if (!reread || reread->size() != entries->size()) fuzz::Fail("a written bundle does not read back");
        for (std::size_t i = 0; i < entries->size(); ++i) {
            const auto& a = (*entries)[i];
            const auto& b = (*reread)[i];
            if (a.name != b.name || a.type != b.type || a.bytes != b.bytes)
                fuzz::Fail("a written bundle reads back other entries");
        }
    }

    std::string error;
    if (const auto bundle = engine::AssetBundle::Decode("fuzz", bytes, &error)) {
        for (const auto& name : bundle->GetAllAssetNames()) bundle->LoadAsset(name);
        for (const auto& asset : bundle->LoadAllAssets()) fuzz::CheckAsset(*asset);
    }
    return 0;
}
