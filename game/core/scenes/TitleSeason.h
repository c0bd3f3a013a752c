#pragma once
// The title art of one season: the background, the frames at the top and
// the bottom, the falling petals and the logo per text-table column. Each
// season is a JSON text asset of the title bundle named by the season's
// English word ("Spring"), beside the background texture of that name:
//
//   {"back": "Spring",                          texture of the title bundle
//    "topFrame": "TitleFrame/top_spring",       atlas/sprite, or a sprite of
//    "bottomFrame": "TitleFrame/bottom_spring",   the default atlas
//    "logos": {"ja": "logo_summer", "en_us": "logo_summer"},
//    "flowers": ["hana1_spring", ...]}
//
// Logos are sprites of the language atlas of their column ("ja" for the
// Japanese column, "en" for the others), fetched when asked for, so that
// reading a season does not swap the language atlas held. Anything missing
// or malformed reads as no picture, never as an error.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/LanguageCode.h"
#include "game/core/LocalizationSheetX.h"
#include "game/core/Season.h"

namespace LocalApplication {

class TitleSeason {
public:
    static constexpr LanguageCode defaultLogoLanguage = LanguageCode::en_us;

    // The season's asset from the title bundle; null when it is missing or is
    // no JSON object.
    static std::shared_ptr<TitleSeason> GetTitle(Season season);
    // The same from the asset's text.
    static std::shared_ptr<TitleSeason> Parse(std::string_view json);

    const std::shared_ptr<engine::Sprite>& BackSprite() const { return backSprite; }
    const std::shared_ptr<engine::Sprite>& TopFrame() const { return topFrame; }
    const std::shared_ptr<engine::Sprite>& BottomFrame() const { return bottomFrame; }
    const std::vector<std::shared_ptr<engine::Sprite>>& Flowers() const { return flowers; }

    // The logo of the first column of the language's chain, else (but for
    // en_us itself) the en_us logo; null when neither is there.
    std::shared_ptr<engine::Sprite> GetLogoSprite() const;
    std::shared_ptr<engine::Sprite> GetLogoSprite(LanguageCode language) const;

    // Every picture this season lacks taken from other (the spring art).
    void FillMissingFrom(const TitleSeason& other);

    // Sprite names of the logos, indexed by text-table column; empty where a
    // column has none.
    std::array<std::string, LocalizationSheetXCount> logoSprites;
    std::shared_ptr<engine::Sprite> backSprite;
    std::shared_ptr<engine::Sprite> topFrame;
    std::shared_ptr<engine::Sprite> bottomFrame;
    std::vector<std::shared_ptr<engine::Sprite>> flowers;
};

}  // namespace LocalApplication
