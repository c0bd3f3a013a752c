/*
 * The stored form of a creature key, a single number. A default-built key has id 0, which
 * GetNextId also hands out as the first key.
 */
#pragma once
#include <cstdint>

#include "game/data/save/CharaHash.h"

namespace LocalApplication::Save {

class CharaHashCore final : public CharaHash {
public:
    static constexpr const char* RecordName = "CharaHashCore";

    CharaHashCore() = default;
    explicit CharaHashCore(std::uint32_t id) { dataId = id; }

    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v(0, "DataIdCore", self.dataId);
    }
};

}  // namespace LocalApplication::Save
