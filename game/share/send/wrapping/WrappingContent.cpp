/*
 * Fills one list cell from its selector and keeps the check mark in step with the panel's choice.
 * ChangeContent writes icon, prices, dates and marks for a new key, while Click hands the key to
 * the panel and refreshes the mark. Two frame-driven watches may outlive those calls, one for the
 * selection and one for the "new" mark. Each has its own cancel source, which is cancelled before
 * a new watch starts and when the cell is destroyed, so neither kind runs twice for a cell.
 */
#include "game/share/send/wrapping/WrappingContent.h"

#include <string>

#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "engine/device/CultureInfo.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UtilSize.h"
#include "game/data/master/WrappingOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/items/NewMarkWatch.h"
#include "game/share/send/wrapping/Wrapping.h"
#include "game/share/send/wrapping/WrappingAssets.h"
#include "game/ui/builders/BuilderSprite.h"

namespace LocalApplication {

namespace {

std::string Grouped(int value) {
    return engine::CultureInfo::CurrentCulture().FormatNumber(static_cast<double>(value), 0);
}

// Does nothing on an empty source, so callers may cancel without checking whether a watch was ever
// started.
void Cancel(std::optional<engine::CancellationTokenSource>& source) {
    if (!source) return;
    source->Cancel();
    source.reset();
}

bool Selected(const WrappingSelectorPtr& key) {
    const Wrapping* panel = Wrapping::Instance();
    return key && panel && panel->IsSelected(*key);
}

// The whole screen, in the pixels the cells' world corners are in.
engine::Rect ScreenArea() {
    return {0.0f, 0.0f, static_cast<float>(engine::RenderDevice::screenWidth()),
            static_cast<float>(engine::RenderDevice::screenHeight())};
}

}  // namespace

void WrappingContent::WritePrices() {
    if (!key) return;
    if (engine::Text* text = silverText.get()) text->SetText(Grouped(key->Silver()));
    if (engine::Text* text = goldText.get()) text->SetText(Grouped(key->Gold()));
}

void WrappingContent::ChangeContent() {
    if (!key) return;
    std::shared_ptr<engine::Sprite> sprite = key->ItemIcon();
    // The texture is only looked up when the sprite is missing and the entry has a row.
    std::shared_ptr<engine::Texture2D> swatch =
        !sprite && key->Row() ? WrappingAssets::Texture(*key->Row()) : nullptr;
    if (engine::Image* image = icon.get()) {
        image->SetSprite(sprite);
        // The icon object gives way only to a swatch. With neither picture it stays active with no
        // sprite, at the full iconSize.
        image->gameObject()->SetActive(sprite || !swatch);
        if (auto* rt = dynamic_cast<engine::RectTransform*>(image->transform())) {
            rt->SetSizeDelta(sprite ? Util::CalcInscribedSize(BuilderSprite::PixelSize(*sprite), iconSize) : iconSize);
        }
    }
    if (engine::RawImage* raw = iconTexture.get()) {
        raw->SetTexture(swatch);
        raw->gameObject()->SetActive(swatch != nullptr);
        auto* rt = dynamic_cast<engine::RectTransform*>(raw->transform());
        if (rt && swatch) {
            const engine::Vector2 size(static_cast<float>(swatch->width()), static_cast<float>(swatch->height()));
            rt->SetSizeDelta(Util::CalcInscribedSize(size, iconSize));
        }
    }
    WritePrices();
    // Also ends the selection watch started for the cell's former key.
    CheckSelect();

    // The former entry's watch would otherwise go on for a mark that now belongs to another row.
    Cancel(newImageCancelSource);
    if (engine::GameObject* mark = newImage.get()) mark->SetActive(false);
    const WrappingOds* row = key->Row();
    if (engine::Text* date = dateText.get()) {
        const std::string text = row ? WrappingAssets::EventDateString(*row) : std::string();
        date->SetText(text);
        date->gameObject()->SetActive(!text.empty());
    }
    if (row == nullptr || !SaveDataManager::Instance()->IsNewWrapping(row)) return;
    newImageCancelSource.emplace();
    // The callback captures the row, not the key, so it clears the entry the watch was started for
    // even if the cell's key has changed since.
    const engine::Ref<engine::RectTransform> cell(dynamic_cast<engine::RectTransform*>(transform()));
    NewMarkWatch::Run(cell, newImage, &ScreenArea,
                      [row] { SaveDataManager::Instance()->DeleteNewWrapping(row, true); },
                      newImageCancelSource->Token())
        .Forget();
}

bool WrappingContent::checkShown() const {
    const engine::GameObject* mark = checkMark.get();
    return mark && mark->activeSelf();
}

void WrappingContent::CheckSelect() {
    Cancel(selectingCancelSource);
    const bool selected = Selected(key);
    if (engine::GameObject* mark = checkMark.get()) mark->SetActive(selected);
    if (!selected) return;
    selectingCancelSource.emplace();
    WatchSelection(selectingCancelSource->Token()).Forget();
}

engine::Task<void> WrappingContent::WatchSelection(engine::CancellationToken token) {
    // The cell can be destroyed while the coroutine waits for a frame, so it is reached through a
    // Ref that is tested again after each wait.
    const engine::Ref<WrappingContent> self(this);
    while (self && Selected(self->key)) co_await engine::NextFrame(engine::FramePhase::PreLateUpdate, token);
    if (!self) co_return;
    if (engine::GameObject* mark = self->checkMark.get()) mark->SetActive(false);
    // A style's prices follow the choice it no longer is.
    if (self->key && self->key->StyleRow()) self->WritePrices();
}

void WrappingContent::Click() {
    if (!key) return;
    Cancel(newImageCancelSource);
    if (engine::GameObject* mark = newImage.get()) mark->SetActive(false);
    // The copy shares ownership of the selector, so the reference given to the panel stays valid
    // even if this cell's key is replaced during the call.
    const WrappingSelectorPtr chosen = key;
    if (Wrapping* panel = Wrapping::Instance()) panel->SelectWrapping(*chosen);
    CheckSelect();
}

void WrappingContent::OnDestroy() {
    Cancel(selectingCancelSource);
    Cancel(newImageCancelSource);
}

}  // namespace LocalApplication
