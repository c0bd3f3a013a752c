// Gift links arrive as text from other players. The first byte picks the
// input's form: even, the rest is the link's token as typed; odd, the rest
// is the framed record, enciphered here under a key of this target's own so
// that the reader gets past the cipher to the record and its field checks.
// Whatever comes in, the reader gives a record or nothing.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/codec/Aes128Cbc.h"
#include "engine/codec/Base64.h"
#include "game/share/gift/PresentChecker.h"
#include "game/share/gift/SecretConst.h"

using namespace LocalApplication;

namespace {

SecretConst::Block Filled(std::uint8_t value) {
    SecretConst::Block block{};
    block.fill(value);
    return block;
}

const SecretConst::Block kKey = Filled(0x3c);
const SecretConst::Block kIv = Filled(0xc3);

void Read(std::string_view token) {
    const auto gift = PresentChecker::DecodeToken(token);
    if (!gift) return;
    PresentChecker::IsValidRecord(*gift);
    gift->LimitTime();
    PresentChecker::GetShareUrl(gift);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    SecretConst::Use(kKey, kIv);
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        Read(std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size()));
        return 0;
    }
    if (const auto cipher = engine::Aes128Cbc::Encrypt(rest, kKey, kIv)) Read(engine::Base64::EncodeUrlSafe(*cipher));
    return 0;
}
