/*
 * Runs one cell of the feed list, which shows a seed or flower with its count and lets the player
 * put it in a dish by tap or drag. ChangeContent fills the cell from key, and CheckCount pushes
 * the stored amount into counter, whose subscriber updates the label, tint, buy badge and button.
 * A tap goes through SetFeed, which saves the feed or offers to buy a seed. A drag goes from
 * StartDrag through Drag to EndDrag and holds FeedDish's current feed meanwhile, which blocks taps
 * and a second drag.
 */
#include "game/creatures/feeding/FeedContent.h"

#include <climits>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilSize.h"
#include "game/core/input/GameInput.h"
#include "game/core/ResourceManager.h"
#include "game/creatures/SeedContent.h"
#include "game/creatures/feeding/FeedBox.h"
#include "game/creatures/feeding/FeedCopy.h"
#include "game/creatures/feeding/FeedDish.h"
#include "game/creatures/hooks/MenuHooks.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/HolePositions.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/ui/ImageLocalizer.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {
namespace {

constexpr engine::Color kEmptyTint{0.5f, 0.5f, 0.5f, 1.0f};

SaveDataManager* Store() { return SaveDataManager::Instance(); }

void ShowOk(const char* text) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(text, true);
    dialog->Show();
}

// On Sundays the season limit on buying seeds is lifted, both for the badge and in SetFeed.
bool IsSunday() { return TimeUtil::GetCurrentTime(true).DayOfWeek() == engine::DayOfWeek::Sunday; }

}  // namespace

// Default seeds do not run out. A flower or a null key fails the cast and gives false.
bool FeedContent::isInfinity() const {
    const auto* seed = dynamic_cast<const SeedOds*>(key);
    return seed && seed->IsDefault();
}

engine::Vector2 FeedContent::iconSize() const {
    return dynamic_cast<const FlowerVariationOds*>(key) ? engine::Vector2(100.0f, 100.0f)
                                                         : engine::Vector2(120.0f, 120.0f);
}

engine::RectTransform* FeedContent::rectTransform() const {
    engine::Button* b = button.get();
    engine::Graphic* target = b ? b->targetGraphic() : nullptr;
    return target ? dynamic_cast<engine::RectTransform*>(target->transform()) : nullptr;
}

std::string FeedContent::CountText(int count) { return SeedContent::CountText(count); }

// Creates the counter and ties the cell's look to it, so later code just sets the value.
void FeedContent::InitContent() {
    counter = std::make_shared<engine::ReactiveProperty<int>>(0);
    counterView_ = counter->Subscribe([this](const int& count) {
        if (engine::Text* label = text.get()) label->SetText(CountText(count));
        engine::Image* icon = image.get();
        // Tests for non-zero rather than positive, because endless seeds carry INT_MIN as their
        // count.
        if (count != 0) {
            if (icon) icon->SetColor(engine::Color::white());
            ShowBuyIcon(false);
        } else {
            if (icon) icon->SetColor(kEmptyTint);
            const auto* seed = dynamic_cast<const SeedOds*>(key);
            // Flowers get no buy badge; a seed gets one when it is in season or it is Sunday.
            ShowBuyIcon(seed && (IsSunday() || !seed->IsOutOfSeason()));
        }
        if (engine::Button* b = button.get()) b->SetInteractable(count != 0);
    });
}

void FeedContent::ShowBuyIcon(bool show) {
    engine::GameObject* badge = buyIcon.get();
    if (!badge) return;
    badge->SetActive(show);
    if (show) {
        if (auto* localizer = badge->GetComponent<ImageLocalizer>()) localizer->Localize();
    }
}

// Reads the amount from the save data, with INT_MIN marking an endless seed. Needs a key and a
// counter, so it does nothing before the first ChangeContent.
void FeedContent::CheckCount() {
    if (!counter || !key) return;
    counter->Value(isInfinity() ? INT_MIN : Store()->GetItemCount(key->ItemId()));
}

void FeedContent::ChangeContent() {
    if (!key) return;
    // The counter is made once per cell; later calls just refresh its value.
    if (!counter) InitContent();
    CheckCount();
    if (engine::Image* icon = image.get()) {
        const std::optional<SpriteName> name = key->ItemIcon();
        std::shared_ptr<engine::Sprite> sprite = name ? MasterSprite(*name) : nullptr;
        icon->SetSprite(sprite);
        auto* rt = dynamic_cast<engine::RectTransform*>(icon->transform());
        if (rt && sprite) rt->SetSizeDelta(Util::CalcInscribedSize(BuilderSprite::PixelSize(*sprite), iconSize()));
    }
    // Has to follow CheckCount, whose subscriber disables the button at zero. A seed with none
    // left becomes pressable again here, so a tap can reach the buying part of SetFeed.
    if (engine::Button* b = button.get()) b->SetInteractable(IsInteractable());
    if (engine::Image* mark = sizeImage.get()) {
        const auto* flower = dynamic_cast<const FlowerVariationOds*>(key);
        mark->gameObject()->SetActive(flower != nullptr);
        if (flower) {
            const int size = flower->Size();
            // Sizes 1 to 4 have their own mark and other values share mark 5: size 3 shows 3,
            // while 0 and 7 both show 5.
            const int shown = size >= 1 && size <= 4 ? size : 5;
            mark->SetSprite(ResourceManager::GetSprite(SizeMarkPrefix + std::to_string(shown)));
        }
    }
}

// Seeds can be used freely. A flower needs a creature in the current place whose hole layout has
// holes of its size, a size of at most 9 and a kind that is not in bloom.
bool FeedContent::IsInteractable() {
    const auto* flower = dynamic_cast<const FlowerVariationOds*>(key);
    if (!flower) return true;
    SaveDataManager* store = Store();
    if (!store) return false;
    const auto chara = HedgehogScene::isRoomScene() ? store->GetRoomChara(HedgehogScene::roomNumber)
                                                    : store->GetFieldChara(SaveDataManager::FavoriteFieldId);
    const HolePositions* layout = chara ? store->GetHolePositions(chara) : nullptr;
    if (!layout) return false;
    const int size = flower->Size();
    // The size limit is tested first, so GetIndices is not asked about sizes above 9.
    if (size <= 9 && !layout->GetIndices(size).empty()) return !flower->Kind()->IsBloom();
    return false;
}

// Explains why a flower is refused. Size 12 gets CannotEatText, size 3 without a fitting hole gets
// ShapeText, and a refused size 1 that is not in bloom gets no dialog.
void FeedContent::ShowFailedDialog() {
    const auto* flower = dynamic_cast<const FlowerVariationOds*>(key);
    if (!flower || IsInteractable()) return;
    if (flower->Size() > 9 || flower->Kind()->IsBloom()) {
        ShowOk(CannotEatText);
    } else if (flower->Size() >= 2) {
        ShowOk(ShapeText);
    }
}

bool FeedContent::StartDrag(engine::PointerEventData& eventData) {
    engine::Button* b = button.get();
    if (!b || !b->interactable()) {
        ShowFailedDialog();
        return false;
    }
    // CheckDrag comes last because it claims the current feed; claiming it with the button already
    // up would block later drags.
    if (!GameInput::IsButton() || !CheckDrag()) return false;
    b->OnPointerExit(eventData);
    // Stops the button's own tinting during the drag; restore in Drag turns it back on.
    b->SetTransition(engine::Selectable::Transition::None);
    if (engine::RectTransform* rt = rectTransform()) rt->SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::Image* icon = image.get();
    engine::Vector2 size = iconSize();
    if (auto* rt = icon ? dynamic_cast<engine::RectTransform*>(icon->transform()) : nullptr) size = rt->sizeDelta();
    Drag(FeedCopy::Create(icon ? icon->sprite() : nullptr, size)).Forget();
    return true;
}

// Claims the shared current feed for this cell, or refuses when another drag already holds it.
// EndDrag releases it.
bool FeedContent::CheckDrag() {
    if (FeedDish::currentFeed()) return false;
    FeedDish::SetCurrentFeed(key);
    return true;
}

// Follows the pointer frame by frame while the button is held. The count is read again each frame
// because a dish may take units during the drag.
engine::Task<void> FeedContent::Drag(engine::Ref<engine::RectTransform> copy) {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    auto restore = [this] {
        if (engine::Button* b = button.get()) b->SetTransition(engine::Selectable::Transition::ColorTint);
    };
    while (GameInput::IsButton()) {
        if (!isInfinity()) CheckCount();
        if (isInfinity() || (counter && counter->Value() > 0)) {
            FeedCopy::Follow(copy.get());
        } else if (copy) {
            // The last one went into a dish.
            restore();
            engine::Object::Destroy(copy->gameObject());
            // Cleared so the clean-up after the loop does not destroy the copy a second time. The
            // loop goes on until release, and a refilled count does not bring the copy back.
            copy = nullptr;
        }
        co_await engine::Yield(engine::FramePhase::Update, token);
    }
    if (copy) {
        restore();
        engine::Object::Destroy(copy->gameObject());
    }
    // The current feed stays set for one more frame after release, so SetFeed ignores a tap
    // reported for that same release.
    co_await engine::Yield(engine::FramePhase::Update, token);
    pointing = false;
    EndDrag();
}

// Writes the sorted order back as sibling indices, and places the dishes in a second loop once the
// whole order is settled.
void FeedContent::EndDrag() {
    FeedDish::SetCurrentFeed(nullptr);
    std::vector<FeedDish*> dishes = FeedDish::SortedDishes();
    for (int i = 0; i < static_cast<int>(dishes.size()); ++i) {
        dishes[static_cast<std::size_t>(i)]->transform()->SetSiblingIndex(i);
    }
    for (FeedDish* dish : dishes) dish->SetPosition();
}

// Handles a tap: puts one unit into the first empty dish, or offers to buy the seed when none is
// left.
void FeedContent::SetFeed() {
    if (FeedDish::currentFeed() || !key) return;
    engine::Button* b = button.get();
    if (b && !b->interactable()) return;
    SaveDataManager* store = Store();
    if (!store) return;
    if (isInfinity() || (counter && counter->Value() > 0)) {
        // A negative room means the box is not in a room, so the feed is saved for the place
        // instead.
        const int room = FeedBox::PlaceRoom();
        const bool added = room >= 0 ? store->AddRoomFeed(room, key->ItemId(), true)
                                     : store->AddPlaceFeed(key->ItemId(), true);
        // A refused save ends here, before the sound, the dish and the item count are touched.
        if (!added) return;
        SoundManager::Instance()->PlaySe(SoundId::se09_tane);
        for (FeedDish* dish : FeedDish::SortedDishes()) {
            if (dish->ExistsFeed()) continue;
            dish->Set(key->ItemId());
            break;
        }
        if (!isInfinity()) {
            store->AddItem(key, -1, true);
            CheckCount();
        }
        return;
    }
    const auto* seed = dynamic_cast<const SeedOds*>(key);
    if (!seed) return;
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    if (!IsSunday() && seed->IsOutOfSeason()) {
        ShowOk(SeedContent::SundayNotice);
        return;
    }
    // The cell may be gone before the purchase ends, so the callback holds the counter weakly and
    // writes the new count just if it still exists.
    const std::weak_ptr<engine::ReactiveProperty<int>> shown = counter;
    MenuHooks::checkBuy(*seed, [shown](int bought) {
        if (auto count = shown.lock()) count->Value(bought);
    });
}

}  // namespace LocalApplication
