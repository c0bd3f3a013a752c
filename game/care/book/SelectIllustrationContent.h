#pragma once
// A cell of the picture book's grid: a known kind's icon (or its favourite
// photo) and name, or the placeholder and "?" for a kind not yet met. A tap
// on a known cell runs clickAction, which the active tab list set to open
// its detail pages at the cell's entry.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/master/IIllustrationOds.h"
#include "game/care/book/BookPhotoHooks.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/lists/ContentChanger.h"

namespace LocalApplication {

class SelectIllustrationContent : public ContentChanger<const IIllustrationOds*> {
public:
    static constexpr const char* question = "?";
    static constexpr const char* CharaPlaceholderSprite = "icon_pomel0";
    static constexpr const char* FlowerPlaceholderSprite = "icon_hana0";
    static constexpr engine::Vector2 CharaIconSize{120.0f, 120.0f};
    static constexpr engine::Vector2 FlowerIconSize{100.0f, 100.0f};

    // Set by the template: the first image shows a single icon, the others
    // the part icons of the player's own creature.
    std::vector<engine::Ref<engine::Image>> iconImages;
    engine::Ref<engine::Image> photoImage;
    engine::Ref<LocalizationText> text;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> newImage;
    // The favourite photo on show, or null.
    std::shared_ptr<BookPhotoHooks::Photo> bestShot;

    // The active tab lists creature kinds.
    static inline bool isHedgehogOds = false;
    // What a tap on a known cell does; set by the active tab list.
    static inline std::function<void(const IIllustrationOds*)> clickAction;

    static engine::Vector2 iconSize() { return isHedgehogOds ? CharaIconSize : FlowerIconSize; }

    // Bound to the cell's button.
    void ShowDetail();

protected:
    void ChangeContent() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ReleaseBestShot();
    // Fills the icon images in order, each fitted inside iconSize, and
    // hides the rest.
    void ShowIcons(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
    void ShowChara(int charaId);
    void ShowFlower(const IIllustrationOds* flower);
    void ShowUnknown();
};

}  // namespace LocalApplication
