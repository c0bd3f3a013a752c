/*
 * Turns a root record into file bytes and back through two layers: the union value as MessagePack,
 * then the LZ4 envelope around it. The template bodies stay in this source file and are
 * instantiated at its end, so callers need only the header.
 */
#include "game/data/save/SaveCodec.h"

#include "engine/codec/Lz4BlockEnvelope.h"
#include "game/data/save/SaveFormats.h"

namespace LocalApplication::Save {

template <class IBase>
std::vector<std::uint8_t> SaveCodec::SerializePayload(const std::shared_ptr<IBase>& root) {
    engine::MsgPackWriter writer;
    UnionFormat<IBase>::Write(writer, root.get());
    return writer.Release();
}

template <class IBase>
std::shared_ptr<IBase> SaveCodec::DeserializePayload(std::span<const std::uint8_t> payload) {
    engine::MsgPackReader reader(payload);
    return UnionFormat<IBase>::Read(reader);
}

template <class IBase>
std::vector<std::uint8_t> SaveCodec::Serialize(const std::shared_ptr<IBase>& root) {
    return engine::Lz4BlockEnvelope::Wrap(SerializePayload(root));
}

template <class IBase>
std::shared_ptr<IBase> SaveCodec::Deserialize(std::span<const std::uint8_t> bytes, std::size_t maxPayload) {
    // The size limit is applied while unwrapping, before any MessagePack is parsed. The unwrapped
    // bytes live until this expression ends, which covers the whole read.
    return DeserializePayload<IBase>(engine::Lz4BlockEnvelope::Unwrap(bytes, maxPayload));
}

// Each root type needs its own line below; without one, a call from another source file compiles
// but does not link.
#define POMELIN_SAVE_CODEC(IBase)                                                                             \
    template std::vector<std::uint8_t> SaveCodec::Serialize<IBase>(const std::shared_ptr<IBase>&);            \
    template std::shared_ptr<IBase> SaveCodec::Deserialize<IBase>(std::span<const std::uint8_t>, std::size_t); \
    template std::vector<std::uint8_t> SaveCodec::SerializePayload<IBase>(const std::shared_ptr<IBase>&);     \
    template std::shared_ptr<IBase> SaveCodec::DeserializePayload<IBase>(std::span<const std::uint8_t>);

POMELIN_SAVE_CODEC(ISaveData)
POMELIN_SAVE_CODEC(IAlbumData)
POMELIN_SAVE_CODEC(IShareData)

#undef POMELIN_SAVE_CODEC

}  // namespace LocalApplication::Save
