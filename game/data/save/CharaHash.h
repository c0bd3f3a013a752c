#pragma once
// The key of a creature record and the reference to a creature everywhere in
// the save: equal, hashed and ordered by dataId.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/data/save/ICharaHash.h"

namespace LocalApplication::Save {

class CharaHashCore;

class CharaHash : public ICharaHash {
public:
    using Union = ICharaHash;

    std::uint32_t dataId = 0;

    bool operator==(const CharaHash& other) const { return dataId == other.dataId; }
    // Both null, or both set with the same dataId.
    static bool Equals(const CharaHash* a, const CharaHash* b) { return a && b ? *a == *b : a == b; }
    // By dataId; every key sorts before null.
    int CompareTo(const CharaHash* other) const;
    std::size_t GetHashCode() const { return std::hash<std::uint32_t>{}(dataId); }

    // One more than the largest dataId among ids, or 0 when there is none;
    // null when the largest is already 0xFFFFFFFF (the key would wrap onto
    // one in use).
    static std::shared_ptr<CharaHashCore> GetNextId(const std::vector<std::shared_ptr<CharaHash>>& ids);

    // For maps keyed by shared keys.
    struct PtrHash {
        std::size_t operator()(const std::shared_ptr<CharaHash>& key) const { return key ? key->GetHashCode() : 0; }
    };
    struct PtrEqual {
        bool operator()(const std::shared_ptr<CharaHash>& a, const std::shared_ptr<CharaHash>& b) const {
            return Equals(a.get(), b.get());
        }
    };

protected:
    CharaHash() = default;
};

}  // namespace LocalApplication::Save
