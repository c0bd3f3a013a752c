#pragma once
// The picture book's card of a flower kind: name, size, season, rarity
// stars and one button per colour. The player picks the colour the book
// shows for the kind (stored once that colour has bloomed), and the card
// shows that colour's icon, flower language and counts. A card opened for
// a variation first shows the variation's colour without storing it. The
// entry's new mark is cleared once the card is on screen.
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/data/master/FlowerColor.h"
#include "game/ui/lists/ContentChanger.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace LocalApplication {

class FlowerKindOds;
class IIllustrationOds;
class LocalizationText;

class FlowerDetailContent : public ContentChanger<const FlowerKindOds*> {
public:
    static inline const engine::Vector2 iconSize{100.0f, 100.0f};
    static inline const engine::Vector2 buttonIconSize{50.0f, 50.0f};
    static inline const engine::Vector2 markOffset{20.0f, -20.0f};
    static constexpr const char* colorTextFormat = "<color=#{0}>{1}</color>が\nさいたかず";
    static constexpr const char* colorTextFormatNoBloom = "<color=#{0}>{1}</color>を\nひろったかず";
    static constexpr const char* colorFormatItems[2] = {"00000000", ""};
    static constexpr const char* multiLineFormat = "<size={0}>{1}</size>\n{2}";
    static constexpr const char* questionText = "???";
    static constexpr const char* starSpriteName = "icon_hosi";
    static constexpr const char* halfStarSpriteName = "icon_hosi_half";
    static constexpr const char* sizeMarkPrefix = "size_mark_";
    static constexpr float starSpace = 5.0f;
    static constexpr const char* selectSound = "se01_sentaku";
    static inline const engine::Color disableColor{0.4f, 0.4f, 0.4f, 1.0f};

    // Set by the template.
    engine::Ref<LocalizationText> namePlate;
    engine::Ref<engine::Image> sizeIcon;
    engine::Ref<engine::RectTransform> starsParent;
    engine::Ref<engine::Image> flowerIcon;
    engine::Ref<LocalizationText> languageText;
    engine::Ref<engine::Image> seasonIcon;
    engine::Ref<LocalizationText> colorNameText;
    engine::Ref<LocalizationText> colorCountText;
    engine::Ref<LocalizationText> flowerNameText;
    engine::Ref<LocalizationText> allCountText;
    engine::Ref<engine::RectTransform> selectingMark;
    engine::Ref<engine::GameObject> questionImage;

    // Set by the card.
    engine::Ref<engine::GameObject> buttonsParent;
    bool enableColor = false;
    FlowerColor selectingColor;
    std::optional<engine::CancellationTokenSource> cancelSource;

    // A flower kind binds the card to it; a variation binds it to its kind
    // showing the variation's colour; anything else does nothing.
    void Init(const IIllustrationOds* flower);
    using ContentChanger::Init;

    void ChangeContent() override;
    // Shows selectingColor; with saveSelect stores it when it has bloomed.
    void SetColorData(bool saveSelect);
    // What a colour button does.
    void SelectColor(FlowerColor color, engine::RectTransform* button);

    engine::Task<void> CheckNewAsync();
    void CancelTask();

    // Both cards' new-mark test: whether the card's rectangle overlaps the
    // main canvas, that is the screen.
    static bool IsOnScreen(engine::RectTransform* card);
    // Waits, testing late in each frame, until the card is on screen (true)
    // or the token is cancelled (false); ends with the card's destruction.
    // The token is only read, never woken: a cancel takes effect at the
    // next test rather than resuming the flow inside the caller.
    static engine::Task<bool> WaitOnScreen(engine::Ref<engine::RectTransform> card, engine::CancellationToken token);

    // The colour buttons' places: button i of n, in the card's units.
    static engine::Vector2 ButtonPosition(int i, int n);
    // The count labels' format: picked up for a kind received in bloom,
    // else bloomed.
    static const char* CountFormat(const FlowerKindOds& kind);
    // "RRGGBB" of a colour's display colour, no alpha.
    static std::string ColorHex(FlowerColor color);

protected:
    void OnDestroy() override;

private:
    void MakeColorButtons();
    // The marker sits as a badge on the button's lower right.
    void PutMarkOn(engine::RectTransform* button);
    void SetStars();
};

}  // namespace LocalApplication
