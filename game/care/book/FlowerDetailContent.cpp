/*
 * Fills the flower card from the bound kind and the save data, and reacts to its colour buttons.
 * Binding leads to ChangeContent, which settles selectingColor, writes the parts that depend on
 * the kind alone, then calls SetColorData for the parts that depend on the colour and rebuilds the
 * buttons. A button press goes through SelectColor to the same SetColorData, this time allowing
 * the choice to be stored. Separately, a coroutine waits until the card is on screen before it
 * clears the kind's new mark; cancelSource ties that wait to the current binding and is cancelled
 * on rebinding or destruction.
 */
#include "game/care/book/FlowerDetailContent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/WaitUntil.h"
#include "engine/device/CultureInfo.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Localizable.h"
#include "game/core/NonLocalizable.h"
#include "game/core/ResourceManager.h"
#include "game/core/SeasonIcon.h"
#include "game/core/UtilScene.h"
#include "game/core/UtilSize.h"
#include "game/core/UtilText.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/windows/UIUtilCoordinate.h"

namespace LocalApplication {
namespace {

SaveDataManager* Store() { return SaveDataManager::Instance(); }

std::shared_ptr<ILocalizable> Fixed(std::string text) { return std::make_shared<NonLocalizable>(std::move(text)); }

// The digit grouping follows the current culture, with no decimals.
std::string Grouped(int value) { return engine::CultureInfo::CurrentCulture().FormatNumber(value, 0); }

// Returns null when the kind has no icon name for this colour.
std::shared_ptr<engine::Sprite> IconOf(const FlowerKindOds& kind, FlowerColor color) {
    const auto name = kind.GetIcon(color);
    return name ? MasterSprite(*name) : nullptr;
}

// Shows the sprite on the image fitted inside the box.
void SetFitted(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite, engine::Vector2 box) {
    if (!image) return;
    // A null sprite is assigned too, which clears the previous picture; only the resize is
    // skipped, so the image keeps its last size.
    image->SetSprite(sprite);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(image->transform()); rt && sprite)
        rt->SetSizeDelta(Util::CalcInscribedSize(BuilderSprite::PixelSize(*sprite), box));
}

// Both count labels start from the same format and arguments.
void StartCountLabel(LocalizationText* label, const char* format) {
    if (!label) return;
    // Argument 0 is the colour's hex code and argument 1 the name. Both are placeholders that
    // later ChangeArg calls replace by index.
    label->SetText(Localizable::SetLocalize(format),
                   {Fixed(FlowerDetailContent::colorFormatItems[0]), Fixed(FlowerDetailContent::colorFormatItems[1])});
}

}  // namespace

void FlowerDetailContent::Init(const IIllustrationOds* flower) {
    if (const auto* kind = dynamic_cast<const FlowerKindOds*>(flower)) {
        ContentChanger::Init(kind);
    } else if (const auto* variation = dynamic_cast<const FlowerVariationOds*>(flower)) {
        // A variation without a kind leaves the card as it was.
        if (!variation->Kind()) return;
        // The variation's colour shows once, without being stored.
        enableColor = true;
        // The colour has to be set before the base Init: while enableColor is on, ChangeContent
        // keeps selectingColor instead of reading the stored choice. The flag is dropped right
        // after, so a later binding reads the save data again.
        selectingColor = variation->Color();
        ContentChanger::Init(variation->Kind());
        enableColor = false;
    }
}

const char* FlowerDetailContent::CountFormat(const FlowerKindOds& kind) {
    // The names look crossed, but a true IsBloom() does select the "picked up" wording held in
    // colorTextFormatNoBloom.
    return kind.IsBloom() ? colorTextFormatNoBloom : colorTextFormat;
}

std::string FlowerDetailContent::ColorHex(FlowerColor color) {
    const DisplayColor shown = color.ToColor();
    // Clamping first keeps the scaled value within 0 to 255, so the cast to a byte can't wrap.
    // Rounding is to nearest: 0.5 becomes 127.5 and then 128.
    auto byte = [](float c) { return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    const std::uint8_t rgb[3] = {byte(shown.r), byte(shown.g), byte(shown.b)};
    return Util::ByteArrayToHexString(rgb, false);
}

void FlowerDetailContent::ChangeContent() {
    const FlowerKindOds* kind = key;
    SaveDataManager* store = Store();
    if (!kind || !store) return;
    // Skipped only while Init is showing a variation's own colour.
    if (!enableColor) selectingColor = store->GetSelectColor(kind);

    if (LocalizationText* name = namePlate.get()) {
        if (kind->IsNameMultiLine()) {
            // The first line at two thirds of the size.
            name->SetSupportRichText(true);
            // A multi-line name must supply at least two entries, since both are read without a
            // check. The size uses integer arithmetic, multiplying first: a font size of 36 gives
            // 24.
            const auto& lines = kind->LineNames();
            name->SetText(Fixed(multiLineFormat), {Fixed(std::to_string(2 * name->fontSize() / 3)),
                                                   Localizable::SetLocalize(lines[0]),
                                                   Localizable::SetLocalize(lines[1])});
        } else {
            // The same plate is reused for different kinds, so rich text is switched off again
            // after a multi-line name.
            name->SetSupportRichText(false);
            name->SetText(Localizable::SetLocalize(kind->Name()));
        }
    }

    // Both labels need their format and placeholder arguments before the ChangeArg calls below and
    // in SetColorData can replace single arguments.
    StartCountLabel(colorNameText.get(), CountFormat(*kind));
    StartCountLabel(flowerNameText.get(), CountFormat(*kind));

    if (engine::Image* size = sizeIcon.get()) {
        // Sizes 1 to 4 have their own mark and any other value shares mark 5, so 0 and 7 both load
        // "size_mark_5".
        const int shown = kind->Size() >= 1 && kind->Size() <= 4 ? kind->Size() : 5;
        const std::shared_ptr<engine::Sprite> mark = ResourceManager::GetSprite(sizeMarkPrefix + std::to_string(shown));
        size->SetSprite(mark);
        if (auto* rt = dynamic_cast<engine::RectTransform*>(size->transform()); rt && mark)
            rt->SetSizeDelta(BuilderSprite::PixelSize(*mark));
    }
    if (engine::Image* season = seasonIcon.get()) {
        auto& icons = SeasonIcon::icons();
        const auto found = icons.find(kind->Season());
        // A season missing from the table clears the sprite, so the previous kind's season doesn't
        // stay on the card.
        season->SetSprite(found != icons.end() ? found->second.Icon() : nullptr);
    }
    if (LocalizationText* all = allCountText.get()) all->SetText(Fixed(Grouped(store->GetBlossomedAllCount(kind->Id()))));
    if (LocalizationText* label = flowerNameText.get()) label->ChangeArg(Localizable::SetLocalize(kind->Name()), 1);

    // Opening a card passes false, so merely looking at a kind never writes a colour choice.
    SetColorData(false);
    MakeColorButtons();

    // Ends a wait still running for the previously bound kind before another one may start.
    CancelTask();
    if (store->IsNewCollection(kind)) CheckNewAsync().Forget();
}

// Places up to eight buttons in a left and a right column, and later ones in an inner pair at x =
// ±120. For n = 5, h is 2.5: buttons 0 to 2 have y = -1, 0, 1 and land at (-160, 110), (-180, 50)
// and (-160, -10); buttons 3 and 4 have y = -0.5 and 0.5 and land at (180, 80) and (180, 20).
engine::Vector2 FlowerDetailContent::ButtonPosition(int i, int n) {
    // Real division: five colours make a column of three and one of two.
    float h = std::min(static_cast<float>(n) / 2.0f, 4.0f);
    float a = 180.0f;
    if (i >= 8) {
        // The inner pair is laid out as a group of its own. For n = 10, h becomes 1, so button 8
        // goes to (-120, 50) and button 9 to (120, 50).
        h = static_cast<float>(n - 8) / 2.0f;
        a = 120.0f;
    }
    const int c = i % 8;
    float y = static_cast<float>(c) - std::ceil(h) / 2.0f + 0.5f;
    float x = -a;
    if (static_cast<float>(c) >= h) {
        x = a;
        // Taking off h restarts the right column near the top instead of continuing below the left
        // one.
        y -= h;
    }
    // The outer buttons of a column are drawn in toward the icon.
    if (std::fabs(y) > 0.999f) x -= std::copysign(20.0f * std::fabs(y), x);
    return {x, 50.0f - 60.0f * y};
}

void FlowerDetailContent::MakeColorButtons() {
    const FlowerKindOds* kind = key;
    SaveDataManager* store = Store();
    engine::RectTransform* mark = selectingMark.get();
    // The marker may sit on an old button: take it back before they go.
    if (mark) {
        mark->SetParent(transform(), false);
        mark->gameObject()->SetActive(false);
    }
    if (engine::GameObject* old = buttonsParent.get()) engine::Object::Destroy(old);
    buttonsParent = nullptr;
    // A kind with a single colour offers no choice, so it gets no buttons and the marker stays
    // hidden.
    if (!kind || !store || kind->VariationCount() <= 1) return;

    UIBuilder container;
    container.SetParent(transform());
    container.SetName("ColorButtons");
    container.SetSize(0.0f, 0.0f);
    engine::GameObject* holder = container.Show();
    if (!holder) return;
    buttonsParent = holder;

    const std::vector<FlowerColor> colors = kind->Colors();
    // The button actions hold this reference and test it on each press, rather than keeping a bare
    // pointer to the card.
    const engine::Ref<FlowerDetailContent> self(this);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const FlowerColor color = colors[i];
        const std::shared_ptr<engine::Sprite> icon = IconOf(*kind, color);
        ButtonBuilder button;
        button.SetParent(holder);
        button.SetImage(icon, false);
        button.SetSizeBySprite(buttonIconSize);
        button.SetPosition(ButtonPosition(static_cast<int>(i), static_cast<int>(colors.size())));
        // A colour that has not bloomed is only darkened. It can still be pressed, and
        // SetColorData then shows the question marks.
        if (!store->IsBlossomedColor(kind->Id(), color)) button.SetColor(disableColor);
        button.SetAction([self, color](PressButton* pressed) {
            if (FlowerDetailContent* card = self.get())
                card->SelectColor(color, pressed ? dynamic_cast<engine::RectTransform*>(pressed->transform()) : nullptr);
        });
        engine::GameObject* made = button.Show();
        if (made && color == selectingColor) PutMarkOn(dynamic_cast<engine::RectTransform*>(made->transform()));
    }
}

void FlowerDetailContent::SelectColor(FlowerColor color, engine::RectTransform* button) {
    // Must come first, because SetColorData reads the colour from this field. The store keeps the
    // choice only if that colour has bloomed, while the marker moves either way.
    selectingColor = color;
    SetColorData(true);
    PutMarkOn(button);
}

void FlowerDetailContent::PutMarkOn(engine::RectTransform* button) {
    engine::RectTransform* mark = selectingMark.get();
    // Without a button the marker stays where it is.
    if (!mark || !button) return;
    mark->SetParent(button, false);
    mark->SetAnchoredPosition(markOffset);
    mark->gameObject()->SetActive(true);
}

void FlowerDetailContent::SetStars() {
    const FlowerKindOds* kind = key;
    engine::RectTransform* parent = starsParent.get();
    if (!kind || !parent) return;
    Util::DestroyChildren(parent);
    // A kind has one star more than its rarity value, so rarity 2 gives three. The lower bound of
    // 0 keeps a negative value from turning into a huge vector size.
    std::vector<const char*> names(static_cast<std::size_t>(std::max(0, kind->Rarity() + 1)), starSpriteName);
    // The half star depends on the selected colour, which is why the row is rebuilt on every
    // colour change.
    if (kind->IsSpecialColor(selectingColor)) names.push_back(halfStarSpriteName);
    float x = 0.0f;
    for (const char* name : names) {
        const std::shared_ptr<engine::Sprite> sprite = ResourceManager::GetSprite(name);
        ImageBuilder star(sprite, false);
        star.SetParent(parent);
        star.SetSizeBySprite();
        star.SetOrigin(engine::TextAnchor::MiddleLeft);
        star.SetPosition(x, 0.0f);
        star.NonRaycastTarget(true);
        star.Show();
        // A missing sprite adds only the gap to the running offset.
        x += (sprite ? BuilderSprite::PixelSize(*sprite).x : 0.0f) + starSpace;
    }
    // Takes off the gap after the last star: three stars 30 wide leave x at 105 and the row 100
    // wide.
    parent->SetSizeDelta({x - starSpace, 0.0f});
}

void FlowerDetailContent::SetColorData(bool saveSelect) {
    const FlowerKindOds* kind = key;
    SaveDataManager* store = Store();
    if (!kind || !store) return;
    SetStars();

    engine::Image* icon = flowerIcon.get();
    SetFitted(icon, IconOf(*kind, selectingColor), iconSize);
    const std::shared_ptr<ILocalizable> hex = Fixed(ColorHex(selectingColor));
    if (LocalizationText* label = colorNameText.get()) label->ChangeArg(hex, 0);
    if (LocalizationText* label = flowerNameText.get()) label->ChangeArg(hex, 0);

    const bool bloomed = store->IsBlossomedColor(kind->Id(), selectingColor);
    // White is set explicitly because the same image may still be dark from a colour that had not
    // bloomed.
    if (icon) icon->SetColor(bloomed ? engine::Color::white() : disableColor);
    if (engine::GameObject* question = questionImage.get()) question->SetActive(!bloomed);
    if (!bloomed) {
        if (LocalizationText* language = languageText.get()) language->SetText(Fixed(questionText));
        if (LocalizationText* label = colorNameText.get()) label->ChangeArg(Fixed(questionText), 1);
        if (LocalizationText* count = colorCountText.get()) count->SetText(Fixed("0"));
        // Leaving here also skips the store call at the end, so a colour that has not bloomed is
        // never saved as the choice.
        return;
    }
    if (LocalizationText* language = languageText.get())
        language->SetText(Localizable::SetLocalize(kind->GetLanguage(selectingColor)));
    if (LocalizationText* label = colorNameText.get())
        label->ChangeArg(Localizable::SetLocalize(selectingColor.ToLocalizableName()), 1);
    if (LocalizationText* count = colorCountText.get())
        count->SetText(Fixed(Grouped(store->GetBlossomedCount(kind->Id(), selectingColor))));
    if (saveSelect) store->SetSelectColor(kind->Id(), selectingColor, true);
}

bool FlowerDetailContent::IsOnScreen(engine::RectTransform* card) {
    if (!card) return false;
    engine::GameObject* canvas = Util::GetMainCanvasObject(false);
    auto* screen = canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
    // Without a main canvas the card counts as off screen, so a waiting flow keeps waiting.
    if (!screen) return false;
    return UIUtil::GetUIRect(screen).Overlaps(UIUtil::GetUIRect(card));
}

engine::Task<bool> FlowerDetailContent::WaitOnScreen(engine::Ref<engine::RectTransform> card,
                                                     engine::CancellationToken token) {
    engine::RectTransform* target = card.get();
    if (!target) co_return false;
    // Named before the await: GCC 12 would destroy a lambda built inside it twice.
    std::function<bool()> ready = [card, token] { return token.IsCancellationRequested() || IsOnScreen(card.get()); };
    engine::Task<void> wait =
        engine::WaitUntil(ready, engine::FramePhase::PostLateUpdate, engine::GetCancellationTokenOnDestroy(target));
    co_await wait;
    co_return !token.IsCancellationRequested();
}

engine::Task<void> FlowerDetailContent::CheckNewAsync() {
    // Taken before any wait, so the mark cleared at the end belongs to the kind this flow was
    // started for, even if key changes.
    const FlowerKindOds* kind = key;
    const engine::Ref<engine::RectTransform> card(dynamic_cast<engine::RectTransform*>(transform()));
    if (!IsOnScreen(card.get())) {
        cancelSource.emplace();
        engine::Task<bool> wait = WaitOnScreen(card, cancelSource->Token());
        // A cancelled flow must leave cancelSource alone: CancelTask has already reset it, and by
        // now it may hold the source of a newer wait.
        if (!co_await wait) co_return;
        cancelSource.reset();
    }
    if (SaveDataManager* store = Store()) store->DeleteNewCollection(kind, true);
}

void FlowerDetailContent::CancelTask() {
    // Cancelling comes before the reset because the waiting flow holds only a token; it must see
    // the cancel to end without clearing the mark.
    if (cancelSource) cancelSource->Cancel();
    cancelSource.reset();
}

void FlowerDetailContent::OnDestroy() { CancelTask(); }

}  // namespace LocalApplication
