#pragma once
// The picture book's card of a creature kind: its names, rarity, favourite
// photo (else its icon, or the part icons of the player's re-coloured
// creature), personality, stroke and visit counts, the flowers it carried
// most and the goods it played with most. From the card the player renames
// the kind, opens a ranked flower's card and opens the kind's album. The
// entry's new mark is cleared once the card is on screen.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/care/book/BookPhotoHooks.h"
#include "game/ui/lists/ContentChanger.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace LocalApplication {

class FlowerKindOds;
class HedgehogOds;
class LocalizationText;

class HedgehogDetailContent : public ContentChanger<const HedgehogOds*> {
public:
    static constexpr const char* RareString = "レア";
    static constexpr const char* NormalString = "ノーマル";
    static constexpr int DisplayRanking = 3;
    // The rename window's limit, in UTF-16 code units.
    static constexpr int NameLimit = 10;
    static inline const engine::Vector2 charaIconSize{150.0f, 150.0f};
    // Each ranked flower and goods icon fits inside this box.
    static inline const engine::Vector2 rankingIconSize{65.0f, 65.0f};

    // Set by the template.
    engine::Ref<LocalizationText> namePlate;
    engine::Ref<LocalizationText> englishNameText;
    engine::Ref<LocalizationText> rareText;
    std::vector<engine::Ref<engine::Image>> iconImages;
    engine::Ref<engine::Image> photoImage;
    engine::Ref<LocalizationText> personalitytext;
    engine::Ref<LocalizationText> skinskipCountText;
    engine::Ref<LocalizationText> comeCountText;
    std::vector<engine::Ref<engine::Image>> flowerIcons;
    std::vector<engine::Ref<engine::Image>> goodsIcons;

    // Set by the card.
    std::vector<const FlowerKindOds*> flowerRanking;
    std::optional<engine::CancellationTokenSource> cancelSource;
    std::shared_ptr<BookPhotoHooks::Photo> bestShot;

    // The rarity word: "レア" for the special kinds, else "ノーマル".
    static const char* rareStrings(bool rare) { return rare ? RareString : NormalString; }

    void ChangeContent() override;

    // Bound to the card's controls.
    void OpenNameChanger();
    void OpenRankingFlower(int rank);
    void OpenAlbum();

    // Waits until the card overlaps the screen, then clears the new mark.
    engine::Task<void> CheckNewAsync();
    void CancelTask();

    // Stores the entered name (none for an empty or the default name) and
    // shows it; what the rename window's check button does.
    void ApplyName(const std::string& entered);

protected:
    void OnDestroy() override;

private:
    void ReleasePhoto();
    void ShowIcons(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
};

}  // namespace LocalApplication
