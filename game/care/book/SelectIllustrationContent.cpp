/*
 * Draws one cell of the picture-book grid for whatever entry it is bound to. ChangeContent first
 * gives back the previous entry's photo, then branches on the key: a creature shows its favourite
 * photo or its icons, another entry goes to the flower path, and null shows the placeholder. The
 * paths share ShowIcons, and they use the button's interactable flag to tell known cells from
 * unknown ones. The static isHedgehogOds decides icon size and placeholder, so it must be right
 * before a cell is filled.
 */
#include "game/care/book/SelectIllustrationContent.h"

#include <algorithm>
#include <cstddef>

#include "engine/ui/RectTransform.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilSize.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/services/CareServices.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/ui/builders/TextBuilder.h"

namespace LocalApplication {

namespace {

// Compares with the object's own active flag, not that of its parents, and skips the call when
// nothing would change.
void SetShown(engine::Component* component, bool shown) {
    if (component && component->gameObject()->activeSelf() != shown) component->gameObject()->SetActive(shown);
}

// The sprite's size fitted inside box, keeping its aspect.
void FitInside(engine::Image* image, const engine::Sprite* sprite, engine::Vector2 box) {
    auto* rt = dynamic_cast<engine::RectTransform*>(image->transform());
    if (!rt) return;
    // With no sprite there is no aspect to keep, so the image takes the whole box.
    if (!sprite) {
        rt->SetSizeDelta(box);
        return;
    }
    // For example, a 240 by 120 sprite in the 120 by 120 box becomes 120 by 60.
    rt->SetSizeDelta(Util::CalcInscribedSize(sprite->rect().size(), box));
}

}  // namespace

// This hides the mark on the cell but records nothing. The next OnEnable or ChangeContent asks the
// save data again and shows the mark if the entry still counts as new.
void SelectIllustrationContent::ShowDetail() {
    if (!key) return;
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    if (clickAction) clickAction(key);
    SetShown(newImage.get(), false);
}

// The new state can change while the cell is hidden, so it is read again whenever the cell comes
// back. An unknown cell has no key and is left as it is.
void SelectIllustrationContent::OnEnable() {
    if (key) SetShown(newImage.get(), SaveDataManager::Instance()->IsNewCollection(key));
}

void SelectIllustrationContent::OnDestroy() { ReleaseBestShot(); }

// Pairs with the IsDisplaying(true) in ShowChara. The flag must be lowered before the pointer is
// dropped; a second call finds null and does nothing.
void SelectIllustrationContent::ReleaseBestShot() {
    if (bestShot) bestShot->IsDisplaying(false);
    bestShot = nullptr;
}

void SelectIllustrationContent::ChangeContent() {
    ReleaseBestShot();
    SetShown(newImage.get(), key && SaveDataManager::Instance()->IsNewCollection(key));
    // The creature path returns early because ShowChara sets the photo image itself. The other two
    // paths fall through to the last line, which hides a photo left from an earlier creature.
    if (const auto* chara = dynamic_cast<const HedgehogOds*>(key)) {
        ShowChara(chara->Id());
        return;
    }
    if (key) {
        ShowFlower(key);
    } else {
        ShowUnknown();
    }
    SetShown(photoImage.get(), false);
}

void SelectIllustrationContent::ShowChara(int charaId) {
    if (engine::Button* b = button.get()) b->SetInteractable(true);
    if (LocalizationText* label = text.get()) label->SetText(SaveDataManager::Instance()->GetCharaName(charaId));

    if (std::shared_ptr<BookPhotoHooks::Photo> photo =
            BookPhotoHooks::getBestShotData ? BookPhotoHooks::getBestShotData(charaId) : nullptr) {
        photo->IsDisplaying(true);
        bestShot = photo;
        if (engine::Image* image = photoImage.get()) {
            SetShown(image, true);
            image->SetSprite(photo->Thumbnail());
        }
        // An empty list hides all the icons, so none shows together with the photo.
        ShowIcons({});
        return;
    }
    SetShown(photoImage.get(), false);
    if (charaId == HedgehogOds::MixCharaId) {
        // Empty part entries (a new game, a forged gift) have no icon and
        // are left out.
        std::vector<std::shared_ptr<engine::Sprite>> parts =
            CareServices::mixPatternIcons ? CareServices::mixPatternIcons()
                                          : std::vector<std::shared_ptr<engine::Sprite>>{};
        // Removing the nulls closes the gaps: icons A, null, B fill the first two images with A
        // and B, and the rest are hidden.
        std::erase(parts, nullptr);
        ShowIcons(parts);
    } else {
        ShowIcons({ResourceManager::GetSprite(HedgehogOds::IconSpriteName(charaId))});
    }
}

void SelectIllustrationContent::ShowFlower(const IIllustrationOds* flower) {
    if (engine::Button* b = button.get()) b->SetInteractable(true);
    const auto* kind = dynamic_cast<const FlowerKindOds*>(flower);
    if (!kind) {
        ShowIcons({});
        return;
    }
    const std::optional<SpriteName> icon = kind->GetIcon();
    ShowIcons({icon ? MasterSprite(*icon) : nullptr});
    if (LocalizationText* label = text.get()) label->SetText(TextBuilder::MakeText(kind->Name()));
}

void SelectIllustrationContent::ShowUnknown() {
    engine::Button* b = button.get();
    // A disabled button means the placeholder is already drawn, so the work is skipped. This holds
    // because ShowChara and ShowFlower enable the button again whenever the cell takes a known
    // entry.
    if (b && !b->interactable()) return;
    ShowIcons({ResourceManager::GetSprite(isHedgehogOds ? CharaPlaceholderSprite : FlowerPlaceholderSprite)});
    if (LocalizationText* label = text.get()) label->SetText(TextBuilder::MakeText(question, false));
    if (b) b->SetInteractable(false);
}

void SelectIllustrationContent::ShowIcons(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    for (std::size_t i = 0; i < iconImages.size(); ++i) {
        engine::Image* image = iconImages[i].get();
        if (!image) continue;
        // With two sprites and five images, images 0 and 1 are filled and 2 to 4 hidden. Sprites
        // beyond the last image are ignored.
        const bool used = i < sprites.size();
        SetShown(image, used);
        if (!used) continue;
        image->SetSprite(sprites[i]);
        FitInside(image, sprites[i].get(), iconSize());
    }
}

}  // namespace LocalApplication
