// Save and album files come back from transfers and other devices: any bytes
// must decode to a record or a CodecError, and a decoded record must convert
// and encode again without fault.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/codec/CodecError.h"
#include "game/data/save/AlbumData.h"
#include "game/data/save/SaveCodec.h"
#include "game/data/save/SaveData.h"
#include "game/data/save/VersionCheck.h"

using namespace LocalApplication::Save;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        if (auto save = VersionCheck::CheckDataVersion<SaveData>(
                SaveCodec::Deserialize<ISaveData>(bytes, SaveCodec::MaxSavePayload)))
            SaveCodec::Serialize<ISaveData>(save);
    } catch (const engine::CodecError&) {
    }
    try {
        if (auto album = SaveCodec::Deserialize<IAlbumData>(bytes, SaveCodec::MaxSavePayload))
            SaveCodec::Serialize(album);
    } catch (const engine::CodecError&) {
    }
    return 0;
}
