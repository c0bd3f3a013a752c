#pragma once
// Where a room family puts the room's feed box and its creature (and the
// plus button), indexed by family. The asset "RoomSettings" of the
// game-data tables is read on first use and kept until its source changes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace LocalApplication {

class RoomSettings {
public:
    struct RoomData {
        engine::Vector3 dishPosition;
        engine::Vector3 charaPosition;

        template <class Self, class V>
        static void VisitColumns(Self& self, V& v) {
            v("dishPosition", self.dishPosition);
            v("charaPosition", self.charaPosition);
        }
    };

    static constexpr const char* assetName = "RoomSettings";

    // The loaded settings; empty ones (every position at the origin) when
    // the asset is missing or damaged.
    static const RoomSettings& instance();
    static std::optional<RoomSettings> Read(std::span<const std::uint8_t> bytes, std::string& error);

    const std::vector<RoomData>& DataList() const { return dataList; }
    // False, and data untouched, for a family outside the list.
    bool TryGetData(int background, RoomData& data) const;
    // The zero vector without an entry.
    engine::Vector3 GetDishPosition(int background) const;
    engine::Vector3 GetCharaPosition(int background) const;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("dataList", self.dataList);
    }

private:
    std::vector<RoomData> dataList;
};

}  // namespace LocalApplication
