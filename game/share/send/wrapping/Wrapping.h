#pragma once
// The wrapping panel of the share scene: the player picks a wrapping style,
// its wrapping and decorations and a background paper, watches the wrapped
// creature play, and pays for the choice before naming the gift. The scene
// lies above this area, so it reaches the panel through the two callbacks.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {
class AnimPlayer;
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace LocalApplication {

class AnimeController;
class IWrappingSelector;
class WrappingContent;
class WrappingOds;
template <typename T, typename TKey>
class HeavyListBuilder;

namespace Save {
class CharaHash;
}

class Wrapping : public engine::Behaviour {
public:
    static constexpr int SlotCount = 4;
    using Slots = std::array<const WrappingOds*, SlotCount>;

    // The one live panel; null when none is.
    static Wrapping* Instance();

    // --- Parts the layout builder sets ---
    engine::Ref<engine::RectTransform> listParent;
    engine::Ref<engine::RectTransform> contentsParent;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> silverText;
    // Entry 0 the style tab, entry k the tab of category k - 1.
    std::vector<engine::Ref<engine::Toggle>> toggles;
    // The object playing the wrapping animation (in the scene's world).
    engine::Ref<AnimeController> preview;
    engine::Ref<engine::RawImage> background;
    engine::Ref<engine::GameObject> moneyFrame;
    // Shows the scene camera's view; the scene gives it its texture.
    engine::Ref<engine::RawImage> cameraImage;
    engine::Ref<engine::Button> animPlayPauseButton;
    engine::Ref<engine::Button> animResetButton;
    // The world height the fitted wrapping's lowest point rests on.
    float previewFloor = 8.5f;

    // --- What the scene sets ---
    // Starts naming with a new gift (no earlier record).
    std::function<void()> onNameSelect;
    // Shows (true) or hides the creature's own preview and its reverse toggle.
    std::function<void(bool active)> setCharaActive;

    // Loads the texture the wrapping animation shows the creature with.
    void SetChara(const std::shared_ptr<Save::CharaHash>& chara);
    void SetCharaTexture(std::shared_ptr<engine::Texture> texture) { charaTexture = std::move(texture); }

    // --- Read by the naming step ---
    const Slots& WrappingItems() const { return wrappingItems; }
    // Empty when no slot holds a row; otherwise four ids in category order,
    // -1 for an empty slot.
    std::vector<int> WrappingIds() const;
    // The background paper's texture, or null.
    std::shared_ptr<engine::Texture> BackgroundTexture() const;
    // Sums over the four slots (background included).
    int gold() const;
    int silver() const;

    // Rewinds the wrapping animation and leaves it paused on its first frame.
    engine::Task<void> ResetAnimAsync();

    // --- Controls ---
    // A tab's value changed.
    void ChangeCategory(engine::Toggle* toggle);
    // The remove-all button: asks, then Reset.
    void CheckRecet();
    // Play and pause.
    void ChangeAnimEnabled();
    // Rewind.
    void ResetAnim();
    // Goes on to naming, through the purchase window when there is a price.
    void CheckPrice();

    // Empties the choice back to the default background and lists the styles.
    void Reset();
    // A list cell was tapped.
    void SelectWrapping(const IWrappingSelector& selector);
    // Whether the entry is the current choice (its cell shows the check).
    bool IsSelected(const IWrappingSelector& selector) const;
    // The list the styles tab shows: no wrapping first, then one per style.
    static std::vector<std::shared_ptr<const IWrappingSelector>> GetAnimeSelectors();

    // The purchase window, while it is open.
    engine::GameObject* purchaseWindow() const { return purchaseWindow_.get(); }
    // The wrapping animation's player: the preview's root, or its last one.
    engine::AnimPlayer* AnimationPlayer() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    friend class WrappingPurchase;

    void Begin();
    void BuildList();
    void FillList(int tab);
    void SetWrapping(const WrappingOds& row);
    void ChangeWrappingTexture(const WrappingOds& row);
    void SelectAnime(const WrappingOds& styleRow);
    void RemoveWrapping();
    void SetWrappingShown(bool shown);
    void SetPlayIcon(bool playing);
    void SetTabUsable(int tab, bool usable);
    void PlayOnceThenRest();
    void Rest();
    void WriteTotals();
    void RefreshMarks();
    engine::Task<void> ChangeScaleAsync();
    void CheckBuy();

    Slots wrappingItems{};
    std::shared_ptr<engine::Texture> charaTexture;
    bool isResetting = false;
    bool begun_ = false;
    std::shared_ptr<HeavyListBuilder<WrappingContent, std::shared_ptr<const IWrappingSelector>>> lb;
    engine::Ref<engine::GameObject> purchaseWindow_;
};

// Makes the panel's layout under parent and returns its component, with every
// part set. The preview figure goes under previewParent (the scene's world
// root for the wrapping camera), or becomes a root of its own without one.
namespace WrappingLayout {
Wrapping* Build(engine::RectTransform* parent, engine::Transform* previewParent);
}

}  // namespace LocalApplication
