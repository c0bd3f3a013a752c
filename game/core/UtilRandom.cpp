/*
 * Supplies one lazily created shared generator and draws weighted picks, random splits and random
 * text from whichever generator the caller passes in. The draws advance that generator, so their
 * order determines the results for a given seed.
 */
#include "game/core/UtilRandom.h"

#include <limits>
#include <memory>
#include <stdexcept>

#include "game/core/Utf16.h"

namespace LocalApplication::Util {

namespace {

std::unique_ptr<Xorshift>& SharedSlot() {
    static std::unique_ptr<Xorshift> slot;
    return slot;
}

}  // namespace

// The id is ignored: all ids share one generator, so seeding through one id reseeds it for the
// others too.
Xorshift& GetRandom(int /*randId*/) {
    auto& slot = SharedSlot();
    if (!slot) slot = std::make_unique<Xorshift>();
    return *slot;
}

void SetRandomSeed(int randId, std::uint64_t seed) { GetRandom(randId).SetSeed(seed); }

void SetRandomSeed(int randId, std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t w) {
    GetRandom(randId).SetSeed(x, y, z, w);
}

std::int32_t WeightedChoice(Xorshift& rand, std::span<const std::int32_t> weights) {
    std::int64_t total = 0;
    for (auto weight : weights) {
        total += std::max(weight, 0);
        if (total > std::numeric_limits<std::int32_t>::max()) {
            throw std::overflow_error("weight total exceeds the 32-bit range");
        }
    }
    if (total <= 0) return -1;
    std::int32_t c = rand.NextInt(0, static_cast<std::int32_t>(total - 1));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // The draw is used up weight by weight. With weights 2, 0, 3 it lies in 0..4: 0 and 1 pick
        // index 0, while 2 to 4 pick index 2. Zero and negative weights are never picked.
        c -= std::max(weights[i], 0);
        if (c < 0) return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::vector<std::int32_t> EnumRandomWeights(Xorshift& rand, std::int32_t value, std::int32_t count) {
    std::vector<std::int32_t> parts;
    if (count <= 0) return parts;
    parts.reserve(static_cast<std::size_t>(count));
    std::int32_t rest = value;
    for (std::int32_t i = 0; i < count - 1; ++i) {
        const std::int32_t part = rest <= 0 ? 0 : rand.NextInt(0, rest);
        parts.push_back(part);
        rest -= part;
    }
    // The last part takes what is left, so the parts add up to value.
    parts.push_back(rest);
    return parts;
}

std::string GenerateRandomString(Xorshift& rand, std::int32_t length, std::string_view chars) {
    const std::u16string units = Utf16::FromUtf8(chars);
    std::u16string out;
    if (units.empty()) return {};
    const auto last = static_cast<std::int32_t>(units.size()) - 1;
    // length counts UTF-16 units, and a length of zero or less draws nothing.
    for (std::int32_t i = 0; i < length; ++i) out += units[rand.NextInt(0, last)];
    return Utf16::ToUtf8(out);
}

}  // namespace LocalApplication::Util
