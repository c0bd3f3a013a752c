// Gift records arrive in links from other players, capped at 64 KiB of
// payload: any bytes must decode to a record or a CodecError.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/codec/CodecError.h"
#include "game/data/save/SaveCodec.h"
#include "game/data/save/ShareData.h"

using namespace LocalApplication::Save;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        if (auto gift = SaveCodec::Deserialize<IShareData>(std::span<const std::uint8_t>(data, size),
                                                           SaveCodec::MaxGiftPayload)) {
            if (auto share = std::dynamic_pointer_cast<ShareData>(gift)) share->LimitTime();
            SaveCodec::Serialize(gift);
        }
    } catch (const engine::CodecError&) {
    }
    return 0;
}
