/*
 * The setters record sprites, colours, offsets and flags, and Show applies them to the object made
 * from the template. Show finds the four images by their position in the hierarchy, so the
 * template's order is part of the contract. Each part is then dressed, hidden or left alone
 * depending on its sprite and flag. Range, value and action come last, in that order.
 */
#include "game/ui/builders/SliderBuilder.h"

#include <vector>

#include "engine/device/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/ui/builders/BuilderSprite.h"

namespace LocalApplication {

namespace {

// Show indexes the image list up to 3, so it needs at least this many.
constexpr std::size_t kImageCount = 4;

void Dress(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite, engine::Color color) {
    image->SetColor(color);
    // Without a sprite only the colour changes and the image keeps the template's picture.
    if (sprite) image->SetSprite(sprite);
}

}  // namespace

SliderBuilder::SliderBuilder(std::string objectName) { SetName(std::move(objectName)); }

void SliderBuilder::SetBg(const std::string& spritePath, engine::Color c) {
    bgSprite = ResourceManager::GetSprite(spritePath);
    SetBg(c);
}

void SliderBuilder::SetBg(engine::Color c) {
    bgColor = c;
    enableBg = true;
}

void SliderBuilder::SetFill(const std::string& spritePath, engine::Color c) {
    fillSprite = ResourceManager::GetSprite(spritePath);
    fillColor = c;
}

void SliderBuilder::SetFillOffset(float left, float right, float top, float bottom) {
    // Right and top are negated because the max corner moves inwards by negative amounts: (10, 20,
    // 4, 6) becomes min (10, 6) and max (-20, -4).
    SetFillOffset({left, bottom}, {-right, -top});
}

void SliderBuilder::SetFillOffset(engine::Vector2 min, engine::Vector2 max) {
    fillOffsetMin = min;
    fillOffsetMax = max;
}

void SliderBuilder::UseFill(engine::Image::FillMethod method, int origin, bool clockWise) {
    fillMethod = method;
    fillOrigin = origin;
    fillClockWise = clockWise;
}

void SliderBuilder::SetFg(const std::string& spritePath, engine::Color c) {
    fgSprite = ResourceManager::GetSprite(spritePath);
    fgColor = c;
    enableFg = true;
}

void SliderBuilder::SetHandle(const std::string& spritePath, float dx, float dy) {
    enableHandle = true;
    handleSprite = ResourceManager::GetSprite(spritePath);
    handleX = dx;
    handleY = dy;
}

void SliderBuilder::SetValue(float value, float min, float max) {
    initValue = value;
    minValue = min;
    maxValue = max;
    enableValue = true;
}

void SliderBuilder::SetSizeBySprite() {
    // The sprite is read at the time of the call, so SetBg with a path has to come first;
    // otherwise the size is unchanged.
    if (bgSprite) SetSize(BuilderSprite::PixelSize(*bgSprite));
}

engine::GameObject* SliderBuilder::Show() {
    if (!UseTemplateOr(PrefabId::DefaultSlider)) return nullptr;
    engine::GameObject* made = UIBuilder::Show();
    if (!made) return nullptr;
    auto* slider = made->GetComponent<engine::Slider>();
    if (!slider) return made;
    slider->SetWholeNumbers(wholeNumbers);
    // Two zero offsets count as not set, and the template's own insets stay.
    if (!(fillOffsetMin == engine::Vector2::zero()) || !(fillOffsetMax == engine::Vector2::zero())) {
        // The fill area has to be the root's first child; if that child is not a RectTransform,
        // the insets are skipped.
        if (auto* fillArea = dynamic_cast<engine::RectTransform*>(made->transform()->GetChild(0))) {
            fillArea->SetOffsetMin(fillOffsetMin);
            fillArea->SetOffsetMax(fillOffsetMax);
        }
    }
    // Hidden parts count: a template may keep its foreground switched off.
    const std::vector<engine::Image*> images = made->GetComponentsInChildren<engine::Image>(true);
    // A template with too few images is returned as it is, with only whole numbers and fill insets
    // applied: no range, value or action.
    if (images.size() < kImageCount) {
        engine::Log::Warning("SliderBuilder: the slider template has ", images.size(), " images, not ", kImageCount);
        return made;
    }
    // Moving a part within the template's hierarchy changes which settings it receives here.
    engine::Image* background = images[0];
    engine::Image* fill = images[1];
    engine::Image* handle = images[2];
    engine::Image* foreground = images[3];

    if (enableBg) {
        Dress(background, bgSprite, bgColor);
    } else {
        // The slider itself stays; only its picture goes.
        background->SetEnabled(false);
    }
    if (enableFg) {
        Dress(foreground, fgSprite, fgColor);
        // A template may keep its foreground switched off until asked.
        foreground->gameObject()->SetActive(true);
    } else {
        foreground->gameObject()->SetActive(false);
    }
    if (fillSprite) {
        Dress(fill, fillSprite, fillColor);
        fill->SetFillMethod(fillMethod);
        fill->SetFillOrigin(fillOrigin);
        fill->SetFillClockwise(fillClockWise);
    } else if (engine::Transform* fillArea = fill->transform()->parent()) {
        // The fill's parent is switched off, which hides the fill and anything else beneath that
        // parent.
        fillArea->gameObject()->SetActive(false);
    }
    // There are three cases: a sprite dresses and shows the handle whatever enableHandle says; no
    // sprite with enableHandle set leaves the template's handle and dragging untouched; neither
    // makes a bar.
    if (handleSprite) {
        handle->SetEnabled(true);
        handle->SetSprite(handleSprite);
        handle->rectTransform()->SetSizeDelta(BuilderSprite::PixelSize(*handleSprite));
        handle->rectTransform()->SetAnchoredPosition({handleX, handleY});
    } else if (!enableHandle) {
        // A display-only bar.
        if (engine::Transform* handleArea = handle->transform()->parent()) handleArea->gameObject()->SetActive(false);
        slider->SetHandleRect(nullptr);
        slider->SetInteractable(false);
    }
    if (enableValue) {
        // The range first, so that the value is clamped into it.
        slider->SetMinValue(minValue);
        // With a range of 0 to 10, a start value of 12 ends at 10; set before the range, it would
        // be clamped against the template's limits.
        slider->SetMaxValue(maxValue);
        slider->SetValue(initValue);
    }
    // Added after SetValue, because an action registered earlier would be called for the start
    // value.
    if (action) slider->onValueChanged().Add(action);
    return made;
}

}  // namespace LocalApplication
