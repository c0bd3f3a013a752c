#pragma once
// The operations on a finished arrangement's record: making one with its
// picture written beside the photos and cached like them, and finding the
// picture again. The arrangement scene keeps no records (no store holds
// them), so nothing in the game calls Create yet.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/data/save/ArrangementData.h"

namespace LocalApplication {

class ArrangementRecord {
public:
    // The record's picture is 400 x 300: its thumbnail is the centred square.
    static constexpr int ThumbnailMinX = 50;
    static constexpr int ThumbnailMinY = 0;

    // A record made now (game clock, UTC), its texture written as PNG to
    // filePath and put in the photo cache; the record even when the PNG
    // cannot be written (the picture then reads as missing).
    static std::shared_ptr<Save::ArrangementData> Create(int charaId, std::string name,
                                                         Save::OrderedMap<int, std::shared_ptr<IFlowerData>> flowers, int themeId,
                                                         int point, std::shared_ptr<engine::Texture2D> texture);
    // The photo folder's file named by the creation time.
    static std::string filePath(const Save::ArrangementData& record);
    // The picture, read from its file (RGB24) on first use; null when the
    // file is missing or does not decode.
    static std::shared_ptr<engine::Texture2D> Texture(const Save::ArrangementData& record);
    static std::shared_ptr<engine::Sprite> Thumbnail(const Save::ArrangementData& record);
};

}  // namespace LocalApplication
