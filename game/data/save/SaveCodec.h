#pragma once
// The bytes of the save file, the album file and the gift record: one union
// value in MessagePack inside the LZ4 block envelope.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/data/save/IAlbumData.h"
#include "game/data/save/ISaveData.h"
#include "game/data/save/IShareData.h"

namespace LocalApplication::Save {

class SaveCodec {
public:
    static constexpr std::size_t MaxSavePayload = 16u * 1024 * 1024;
    static constexpr std::size_t MaxGiftPayload = 64u * 1024;

    // IBase is ISaveData, IAlbumData or IShareData.
    template <class IBase>
    static std::vector<std::uint8_t> Serialize(const std::shared_ptr<IBase>& root);
    // The union as stored (an older root class is left to the version
    // check); null for nil or an unlisted type key. Throws engine::CodecError
    // for anything malformed, or a payload above maxPayload bytes.
    template <class IBase>
    static std::shared_ptr<IBase> Deserialize(std::span<const std::uint8_t> bytes, std::size_t maxPayload);

    // The MessagePack payload alone, without the envelope.
    template <class IBase>
    static std::vector<std::uint8_t> SerializePayload(const std::shared_ptr<IBase>& root);
    template <class IBase>
    static std::shared_ptr<IBase> DeserializePayload(std::span<const std::uint8_t> payload);
};

}  // namespace LocalApplication::Save
