/*
 * Builds the panel's objects once and then only switches them as the countdown runs. The owner
 * calls Advance each frame; it lowers remaining_, redraws the digits and, on reaching zero, calls
 * onZero_ and lets the close button appear. The button and the back key both end in Close, which
 * takes the objects away and then tells the owner, while Remove and the destructor take them away
 * silently.
 */
#include "engine/ads/SimulatedAdPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/ads/AdOverlayCanvas.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ads {

namespace {

RectTransform* Child(Transform* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                     Vector2 position, Vector2 size) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Image* AddImage(RectTransform* rt, std::shared_ptr<Sprite> sprite, bool takesInput) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(takesInput);
    return image;
}

}  // namespace

// A negative time counts as zero. With zero seconds onZero runs here, before the creator has a
// pointer to the panel, so it must not rely on one.
SimulatedAdPanel::SimulatedAdPanel(const SimulatedAdArt& art, double seconds, std::function<void()> onZero,
                                   std::function<void()> onClose)
    : art_(art), remaining_(std::max(0.0, seconds)), onZero_(std::move(onZero)), onClose_(std::move(onClose)) {
    Build(art);
    if (finished()) {
        ShowDigits();
        if (onZero_) onZero_();
    }
}

SimulatedAdPanel::~SimulatedAdPanel() { Remove(); }

void SimulatedAdPanel::Build(const SimulatedAdArt& art) {
    GameObject* go = CreateAdOverlayCanvas("SimulatedAdvert", kSortingOrder);
    root_ = go;
    go->AddComponent<GraphicRaycaster>();

    Transform* root = go->transform();
    // The backdrop catches every touch, so nothing under the advert reacts.
    RectTransform* backdrop = Child(root, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    AddImage(backdrop, nullptr, true)->SetColor(Color(0, 0, 0, 1));
    if (art.picture) AddImage(Child(root, "Picture", {0, 0}, {1, 1}, {0, 0}, {-40, -240}), art.picture, false);

    for (int i = 0; i < kMaxDigits; ++i) {
        // The digits are 48 wide and 48 apart, at -140 and -92, so they stand edge to edge. The
        // close mark uses the same corner, which works because ShowDigits shows either the
        // countdown or the mark.
        RectTransform* digit =
            Child(root, "Digit" + std::to_string(i), {1, 1}, {1, 1}, {-140.0f + 48.0f * i, -70}, {48, 64});
        digits_[i] = AddImage(digit, nullptr, false);
    }
    RectTransform* closeRt = Child(root, "Close", {1, 1}, {1, 1}, {-70, -70}, {96, 96});
    Image* closeImage = AddImage(closeRt, art.close, true);
    auto* button = closeRt->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(closeImage);
    button->onClick().Add([this] {
        if (finished()) Close();
    });
    close_ = button;
    closeRt->gameObject()->SetActive(false);
    ShowDigits();
}

// Rounded up, so 4.97 shows as 5 and 0.03 as 1; zero appears only when the countdown has finished.
int SimulatedAdPanel::shownSeconds() const { return static_cast<int>(std::ceil(remaining_)); }

bool SimulatedAdPanel::closeShown() const { return close_ && close_->gameObject()->activeSelf(); }

void SimulatedAdPanel::ShowDigits() {
    // Two digits hold at most 99, so a 120 second countdown shows 99 until fewer remain. For 15
    // the slots get 1 and 5; for 9 the first slot is hidden and the second shows 9.
    const int value = std::min(shownSeconds(), 99);
    const bool counting = value > 0;
    const int tens = value / 10;
    const int ones = value % 10;
    const int shown[kMaxDigits] = {tens, ones};
    for (int i = 0; i < kMaxDigits; ++i) {
        if (!digits_[i]) continue;
        // A leading zero is left out.
        const bool visible = counting && (i > 0 || tens > 0) && art_.digits[shown[i]] != nullptr;
        digits_[i]->gameObject()->SetActive(visible);
        if (visible) digits_[i]->SetSprite(art_.digits[shown[i]]);
    }
    if (close_) close_->gameObject()->SetActive(!counting);
}

void SimulatedAdPanel::Advance(double seconds, bool backPressed) {
    if (!open()) return;
    // Handled before the time step, so a back press in the very frame that would reach zero closes
    // the panel without onZero_, and a rewarded advert is then not earned.
    if (backPressed) {
        Close();
        return;
    }
    // Once finished, later frames stop here, which is what makes onZero_ run only once.
    if (finished() || !(seconds > 0)) return;
    // Without the clamp that follows, a rounding remainder such as 1e-12 would still show as 1 and
    // hold back the close button for another frame.
    remaining_ -= seconds;
    // Frame steps of 1/30 s do not add up to whole seconds exactly.
    if (remaining_ < 1e-6) remaining_ = 0;
    ShowDigits();
    if (finished() && onZero_) onZero_();
}

void SimulatedAdPanel::Remove() {
    if (GameObject* go = root_.get()) Object::Destroy(go);
    // Cleared so that a second call does nothing: the owner's close handler may destroy the panel,
    // whose destructor calls Remove again.
    root_ = nullptr;
}

void SimulatedAdPanel::Close() {
    Remove();
    // Moved out first: the handler may end this panel.
    std::function<void()> onClose = std::move(onClose_);
    onClose_ = nullptr;
    // No member may be touched after this call, because the simulated network's handler deletes
    // the panel.
    if (onClose) onClose();
}

}  // namespace engine::ads
