/*
 * Builds the flower card's object tree in code and registers it as a template. Create makes the
 * framed root, adds the FlowerDetailContent component, then creates each child and stores it in
 * the component's matching field, leaving the texts and pictures that vary by kind for
 * ChangeContent to fill. Positions are offsets from the card's centre. The small building methods
 * it uses are public, so another card can be assembled from the same pieces.
 */
#include "game/care/book/FlowerDetailContentPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/render/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/care/book/FlowerDetailContent.h"
#include "game/core/Localizable.h"
#include "game/core/NonLocalizable.h"
#include "game/core/ResourceManager.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/builders/BuilderSprite.h"

namespace LocalApplication {

engine::RectTransform* FlowerDetailContentPrefab::Card(const char* name, engine::Transform* parent,
                                                       engine::Vector2 size) {
    engine::RectTransform* root = UiPrefabParts::Rect(name, parent);
    root->SetSizeDelta(size);
    // The frame is a stretched child, so it follows the root's size, and slicing keeps its corners
    // undistorted.
    auto* frame = UiPrefabParts::Stretched("Frame", root)->gameObject()->AddComponent<engine::Image>();
    frame->SetSprite(ResourceManager::GetSprite(kFrameSprite));
    frame->SetType(engine::Image::Type::Sliced);
    return root;
}

LocalizationText* FlowerDetailContentPrefab::Label(const std::string& name, engine::Transform* parent,
                                                   engine::Vector2 position, engine::Vector2 size, int fontSize,
                                                   engine::TextAnchor alignment) {
    engine::RectTransform* rt = UiPrefabParts::Placed(name, parent, {0.5f, 0.5f}, size);
    rt->SetAnchoredPosition(position);
    auto* text = rt->gameObject()->AddComponent<LocalizationText>();
    UiPrefabParts::StyleText(text, fontSize, alignment);
    // Text taller than its box is drawn in full instead of being cut off.
    text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    return text;
}

LocalizationText* FlowerDetailContentPrefab::Heading(const char* jpText, engine::Transform* parent,
                                                     engine::Vector2 position, engine::Vector2 size, int fontSize) {
    LocalizationText* text = Label("Heading", parent, position, size, fontSize);
    text->SetText(Localizable::SetLocalize(jpText));
    return text;
}

engine::Image* FlowerDetailContentPrefab::Picture(const std::string& name, engine::Transform* parent,
                                                  engine::Vector2 position, engine::Vector2 size,
                                                  const char* spriteName) {
    engine::RectTransform* rt = UiPrefabParts::Placed(name, parent, {0.5f, 0.5f}, size);
    rt->SetAnchoredPosition(position);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    // Pictures are decoration and must not catch touches meant for something behind them.
    image->SetRaycastTarget(false);
    if (spriteName) {
        const auto sprite = ResourceManager::GetSprite(spriteName);
        image->SetSprite(sprite);
        // The sprite's pixel size replaces the size passed in; if the sprite is missing, the
        // passed size stays.
        if (sprite) rt->SetSizeDelta(BuilderSprite::PixelSize(*sprite));
    }
    return image;
}

engine::GameObject* FlowerDetailContentPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* root = Card(kName, parent, kSize);
    auto* card = root->gameObject()->AddComponent<FlowerDetailContent>();

    card->namePlate = Label("Name", root, {0.0f, 320.0f}, {400.0f, 80.0f}, 36);
    // This size is provisional: ChangeContent resizes the mark to its sprite. The season picture
    // keeps its 72 x 72.
    card->sizeIcon = Picture("Size", root, {-195.0f, 248.0f}, {72.0f, 72.0f});
    card->seasonIcon = Picture("Season", root, {195.0f, 248.0f}, {72.0f, 72.0f});
    // The row starts with no width; SetStars fills it and sets the width from the stars it made.
    engine::RectTransform* stars = UiPrefabParts::Placed("Stars", root, {0.5f, 0.5f}, {0.0f, 0.0f});
    stars->SetAnchoredPosition({0.0f, 248.0f});
    card->starsParent = stars;

    // The icon is fitted inside its 100 x 100 box and drawn twice as large.
    engine::RectTransform* iconHolder = UiPrefabParts::Placed("IconHolder", root, {0.5f, 0.5f}, {100.0f, 100.0f});
    iconHolder->SetAnchoredPosition({0.0f, 50.0f});
    iconHolder->SetLocalScale({2.0f, 2.0f, 1.0f});
    card->flowerIcon = Picture("Icon", iconHolder, {0.0f, 0.0f}, FlowerDetailContent::iconSize);
    LocalizationText* question = Label("Question", root, {0.0f, 50.0f}, {160.0f, 160.0f}, 120);
    // Fixed text, so the question mark is the same in every language.
    question->SetText(std::make_shared<NonLocalizable>("?"));
    auto* ring = question->gameObject()->AddComponent<engine::Outline>();
    ring->SetEffectColor(engine::Color::white());
    ring->SetEffectDistance({3.0f, -3.0f});
    // Despite the field's name this is a text object. SetColorData switches the whole object, so
    // the outline goes with it.
    card->questionImage = question->gameObject();

    // No sprite name is passed, because that would resize the marker to the sprite's pixels;
    // setting the sprite afterwards keeps it at 30 x 30.
    engine::Image* mark = Picture("SelectingMark", root, {0.0f, 0.0f}, {30.0f, 30.0f});
    mark->SetSprite(ResourceManager::GetSprite("select_toggle"));
    // Hidden until PutMarkOn attaches it to a colour button.
    mark->gameObject()->SetActive(false);
    card->selectingMark = dynamic_cast<engine::RectTransform*>(mark->transform());

    Heading("花言葉", root, {0.0f, -100.0f}, {300.0f, 36.0f}, 24);
    card->languageText = Label("Language", root, {0.0f, -145.0f}, {460.0f, 60.0f}, 26);

    // The two count blocks stand side by side: 236 wide and centred at -122 and 122, they span
    // -240 to -4 and 4 to 240, inside the 520-wide card.
    card->colorNameText = Label("ColorName", root, {-122.0f, -220.0f}, {236.0f, 70.0f}, 22);
    // The count formats carry colour tags, which would show as plain text without this.
    card->colorNameText->SetSupportRichText(true);
    card->colorCountText = Label("ColorCount", root, {-122.0f, -290.0f}, {236.0f, 48.0f}, 32);
    card->flowerNameText = Label("FlowerName", root, {122.0f, -220.0f}, {236.0f, 70.0f}, 22);
    card->flowerNameText->SetSupportRichText(true);
    card->allCountText = Label("AllCount", root, {122.0f, -290.0f}, {236.0f, 48.0f}, 32);
    return root->gameObject();
}

void FlowerDetailContentPrefab::Register() {
    // Has to run before the template is asked for by this name.
    engine::TemplateRegistry::Register(kName, &FlowerDetailContentPrefab::Create);
}

}  // namespace LocalApplication
