#pragma once
// The full-screen panel of a simulated advert: an overlay canvas above every
// other canvas whose backdrop takes all input, the advert's picture, a
// countdown of foreground time and, at zero, a close button. The back key
// closes it at any time. It holds only art, never words.
#include <functional>

#include "engine/ads/SimulatedAdArt.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Button;
}  // namespace engine

namespace engine::ads {

class SimulatedAdPanel {
public:
    static constexpr int kSortingOrder = 32000;
    static constexpr int kMaxDigits = 2;

    // onZero runs once when the countdown ends; onClose when the player
    // closes the panel (the panel is then already gone).
    SimulatedAdPanel(const SimulatedAdArt& art, double seconds, std::function<void()> onZero,
                     std::function<void()> onClose);
    ~SimulatedAdPanel();
    SimulatedAdPanel(const SimulatedAdPanel&) = delete;
    SimulatedAdPanel& operator=(const SimulatedAdPanel&) = delete;

    // One foreground frame of seconds; backPressed closes the panel.
    void Advance(double seconds, bool backPressed);
    // Takes the panel off the screen without a close.
    void Remove();

    bool open() const { return static_cast<bool>(root_); }
    bool finished() const { return remaining_ <= 0; }
    double remaining() const { return remaining_; }
    // Whole seconds left, as the digits show them.
    int shownSeconds() const;
    bool closeShown() const;
    GameObject* root() const { return root_.get(); }
    Button* closeButton() const { return close_.get(); }

private:
    void Build(const SimulatedAdArt& art);
    void ShowDigits();
    void Close();

    SimulatedAdArt art_;
    double remaining_;
    std::function<void()> onZero_;
    std::function<void()> onClose_;
    Ref<GameObject> root_;
    Ref<Button> close_;
    Ref<Image> digits_[kMaxDigits];
};

}  // namespace engine::ads
