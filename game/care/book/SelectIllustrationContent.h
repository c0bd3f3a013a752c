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
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/data/master/IIllustrationOds.h"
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
    engine::Ref<engine::RawImage> photoImage;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> newImage;
    // The kind whose favourite photo is on show; -1 for none.
    int bestShot = -1;

    // The active tab lists creature kinds.
    static inline bool isHedgehogOds = false;
    // What a tap on a known cell does; set by the active tab list.
    static inline std::function<void(const IIllustrationOds*)> clickAction;

    static engine::Vector2 iconSize() { return isHedgehogOds ? CharaIconSize : FlowerIconSize; }
    // "icon" and the kind id with at least two digits: icon01, icon105.
    static std::string CharaIconName(int charaId);

    // Bound to the cell's button.
    void ShowDetail();

protected:
    void ChangeContent() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ReleaseBestShot();
    void ShowIcons(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
};

}  // namespace LocalApplication
