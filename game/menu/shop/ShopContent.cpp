/*
 * Draws one sellable row into a shop cell and handles the tap that buys it. A binding enters at
 * ChangeContent, which may first move the cell to another grade of the same tool, then redraws the
 * icon, plates, prices, type icons and dates and starts the wait on the new mark. A tap runs
 * through Click to a notice or the buy dialog, whose callback OnBought moves to the next grade or
 * refreshes the sold-out state. The cell is rebound in place, so each drawing step also resets
 * what the previous row left. The shared cancelSource ties the wait to the current binding.
 */
#include "game/menu/shop/ShopContent.h"

#include <functional>
#include <span>

#include "engine/async/OperationCanceledException.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilScene.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilBuy.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/menu/items/NewMarkWatch.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {

namespace {

constexpr engine::Color kGrey = engine::Color::gray();

// Like the other setters here, skips a part whose reference is empty, so a template without that
// part still works.
void SetTint(const engine::Ref<engine::Image>& image, bool grey) {
    if (engine::Image* target = image.get()) target->SetColor(grey ? kGrey : engine::Color::white());
}

void SetPlate(const engine::Ref<engine::Image>& plate, const char* sprite) {
    if (engine::Image* target = plate.get()) target->SetSprite(ResourceManager::GetSprite(sprite));
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* target = text.get()) target->SetText(std::move(value));
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

// The item rows of one item id, in table order.
std::vector<const ItemOds*> GradesOf(int itemId) {
    return ItemOds::GetDataList([itemId](const ItemOds& row) { return row.ItemId() == itemId; });
}


}  // namespace

std::string ShopContent::GetPriceString(int price) {
    return price <= 0 ? "-" : AppUtil::PriceText(price);
}

bool ShopContent::IsOutSeasonSeed(const IShopOds* row) {
    // The cast also yields null for a null row, so callers need not check it first.
    const auto* seed = dynamic_cast<const SeedOds*>(row);
    if (!seed) return false;
    // The player's own calendar day: Sunday runs from local midnight.
    if (TimeUtil::GetCurrentTime(true).DayOfWeek() == engine::DayOfWeek::Sunday) return false;
    return seed->IsOutOfSeason();
}

// Takes the first grade in table order, so rows must be listed in rising grade. With grades 1, 2
// and 3 and one held, grade 2 is returned; with three held no grade exceeds the count and the row
// passed in comes back.
const IShopOds* ShopContent::ShownGrade(const IShopOds* row) {
    const auto* item = dynamic_cast<const ItemOds*>(row);
    if (!item) return row;
    const std::vector<const ItemOds*> grades = GradesOf(item->ItemId());
    // An item with a single row has no grades to step through, so the count held is not compared
    // with its grade.
    if (grades.size() < 2) return row;
    const int owned = SaveDataManager::Instance()->GetItemCount(item->ItemId());
    for (const ItemOds* grade : grades) {
        if (grade->Grade() > owned) return grade;
    }
    return row;
}

const IShopOds* ShopContent::NextGrade(const IShopOds* row) {
    const auto* item = dynamic_cast<const ItemOds*>(row);
    if (!item) return nullptr;
    for (const ItemOds* grade : GradesOf(item->ItemId())) {
        // Compares row ids, not grades, and takes the first larger id in table order. Later grades
        // therefore need larger ids than earlier ones.
        if (grade->Id() > item->Id()) return grade;
    }
    return nullptr;
}

bool ShopContent::IsSoldOut(const IShopOds* row) {
    return row && SaveDataManager::Instance()->IsHaveItem(row->ItemId(), row->MaxValue());
}

// Yields at most three names: size, planter, season. A row that is not goods gives an empty list,
// which hides every icon slot.
std::vector<std::string> ShopContent::TypeIconSprites(const IShopOds* row) {
    std::vector<std::string> sprites;
    const auto* goods = dynamic_cast<const IGoodsOds*>(row);
    if (!goods) return sprites;
    if (const std::optional<std::string> size = goods->Size().SizeIcon()) sprites.push_back(*size);
    if (goods->Type() == GoodsType::SowingPlanter) sprites.emplace_back("goodsicon_ueki");
    switch (goods->Season().data) {
        case Season::spring: sprites.emplace_back("goodsicon_kisetu_haru"); break;
        case Season::summer: sprites.emplace_back("goodsicon_kisetu_natu"); break;
        case Season::autumn: sprites.emplace_back("goodsicon_kisetu_aki"); break;
        case Season::winter: sprites.emplace_back("goodsicon_kisetu_fuyu"); break;
        default: break;
    }
    return sprites;
}

void ShopContent::ChangeContent() {
    if (!key) return;
    // Rebinds to the grade to show and leaves the drawing to that binding. This does not loop:
    // ShownGrade depends on the item id and the count held, so asked about the grade it has just
    // chosen it returns that same row.
    if (const IShopOds* shown = ShownGrade(key); shown != key) {
        Change(shown);
        return;
    }

    if (engine::Image* image = icon.get()) {
        const std::optional<SpriteName> name = key->ItemIcon();
        std::shared_ptr<engine::Sprite> sprite = name ? MasterSprite(*name) : nullptr;
        image->SetSprite(sprite);
        // A missing icon leaves the place empty rather than a white box.
        image->SetEnabled(sprite != nullptr);
        // The rect takes the sprite's own pixel size, so icons of different shapes are not
        // stretched. Without a sprite it returns to the default, or the last row's size would
        // remain.
        if (auto* rt = dynamic_cast<engine::RectTransform*>(image->transform())) {
            rt->SetSizeDelta(sprite ? BuilderSprite::PixelSize(*sprite) : defaultIconSize);
        }
    }

    const bool goods = dynamic_cast<const IGoodsOds*>(key) != nullptr;
    SetPlate(goldPlate, goods ? "nefuda_kin_goods" : "nefuda_kin");
    SetPlate(silverPlate, goods ? "nefuda_gin_goods" : "nefuda_gin");
    ShowPrices(IsOutSeasonSeed(key));
    ShowGoodsParts();

    // The old mark and its wait belong to the previous row. The wait must be cancelled before
    // cancelSource is replaced below, since afterwards nothing here could reach the old source.
    SetShown(newImage, false);
    CancelNewWait();
    if (SaveDataManager::Instance()->IsNewShop(key)) {
        cancelSource = std::make_shared<engine::CancellationTokenSource>();
        WaitNewMark(cancelSource).Forget();
    }
}

// Both branches set the tints, texts, sold-out mark and button, because the cell may come from a
// row in the other state.
void ShopContent::ShowPrices(bool outOfSeason) {
    if (outOfSeason) {
        SetTint(icon, true);
        SetTint(goldPlate, true);
        SetTint(silverPlate, true);
        SetText(goldText, "");
        SetText(silverText, "");
        SetShown(soldOut, false);
        // Still tappable: the tap tells when the seed is sold.
        if (engine::Button* b = button.get()) b->SetInteractable(true);
        return;
    }
    // Only the icon is reset here; CheckSoldOut sets the plates' tint according to whether the row
    // is sold out.
    SetTint(icon, false);
    SetText(goldText, GetPriceString(key->Gold()));
    SetText(silverText, GetPriceString(key->Silver()));
    CheckSoldOut();
}

void ShopContent::CheckSoldOut() {
    const bool sold = IsSoldOut(key);
    if (engine::Button* b = button.get()) b->SetInteractable(!sold);
    SetTint(goldPlate, sold);
    SetTint(silverPlate, sold);
    SetShown(soldOut, sold);
}

void ShopContent::ShowGoodsParts() {
    const std::vector<std::string> sprites = TypeIconSprites(key);
    // Walks the slots, not the names, so slots left over from a previous row are hidden. One
    // season icon fills slot 0 and hides the rest; names beyond the last slot are dropped.
    for (std::size_t i = 0; i < typeIcons.size(); ++i) {
        engine::Image* image = typeIcons[i].get();
        if (!image) continue;
        const bool shown = i < sprites.size();
        image->gameObject()->SetActive(shown);
        if (shown) image->SetSprite(ResourceManager::GetSprite(sprites[i]));
    }
    const auto* goods = dynamic_cast<const IGoodsOds*>(key);
    const std::optional<std::string> dates = goods ? goods->GetEventDateString(true) : std::nullopt;
    const bool hasDates = dates && !dates->empty();
    if (engine::Text* text = dateText.get()) {
        text->gameObject()->SetActive(hasDates);
        text->SetText(hasDates ? *dates : std::string());
    }
}

void ShopContent::Click() {
    // A tap counts as having seen the mark, so it is hidden at once and its wait is stopped.
    if (engine::GameObject* mark = newImage.get(); mark && mark->activeSelf()) {
        mark->SetActive(false);
        CancelNewWait();
    }
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    if (!key) return;
    // The day is read again at the tap, so a cell drawn before midnight follows the day on which
    // it is tapped.
    if (IsOutSeasonSeed(key)) {
        auto notice = std::make_shared<DialogBuilder>(DialogType::Ok);
        notice->SetText(SundayNotice, true);
        notice->Show();
        return;
    }
    // The dialog can outlive the cell, so the callback holds a reference that it checks instead of
    // a bare this.
    const engine::Ref<ShopContent> self(this);
    AppUtil::CheckBuy(*key, [self](int count) {
        if (ShopContent* cell = self.get()) cell->OnBought(count);
    });
}

void ShopContent::OnBought(int) {
    if (!key) return;
    if (const auto* item = dynamic_cast<const ItemOds*>(key)) {
        if (item->ItemType() == ItemOds::TypeDish) SaveDataManager::Instance()->UpgradePlaceDish(item->Data(), false);
        // Buying a grade makes the following one the next offer. After the last grade there is no
        // next row, and the sold-out check below decides how the cell looks.
        if (const IShopOds* next = NextGrade(item)) {
            Change(next);
            return;
        }
    }
    CheckSoldOut();
}

void ShopContent::CancelNewWait() {
    if (cancelSource) cancelSource->Cancel();
    cancelSource.reset();
}

void ShopContent::OnDestroy() { CancelNewWait(); }

engine::Task<void> ShopContent::WaitNewMark(std::shared_ptr<engine::CancellationTokenSource> source) {
    // Kept locally because key may change while the wait runs; the new flag cleared must be that
    // of the row the wait began with.
    const IShopOds* row = key;
    const engine::Ref<engine::RectTransform> cell(dynamic_cast<engine::RectTransform*>(transform()));
    std::function<engine::Rect()> canvas = [] {
        engine::GameObject* main = Util::GetMainCanvasObject(false);
        return main ? NewMarkWatch::ScreenRect(dynamic_cast<engine::RectTransform*>(main->transform())) : engine::Rect{};
    };
    std::function<void()> cleared = [row] { SaveDataManager::Instance()->DeleteNewShop(row, false); };
    const engine::Ref<ShopContent> self(this);
    try {
        engine::Task<void> watch = NewMarkWatch::Run(cell, newImage, canvas, cleared, source->Token());
        co_await watch;
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    // After the wait the cell may be gone or bound to another row. Only a source that is still
    // this wait's own is dropped; otherwise the newer wait could no longer be cancelled.
    if (ShopContent* content = self.get(); content && content->cancelSource == source) content->cancelSource.reset();
}

}  // namespace LocalApplication
