/*
 * Collects a button's settings first and applies them in one pass in Show, which settles size and
 * picture, lets the base builder make the object, then wires the click, the look, the label and
 * the hold actions. The click listener reaches back to the builder through a weak handle, so
 * OnClick can read current settings without keeping the builder alive. Label setters go straight
 * to the label builder, so the label has to exist before they are called.
 */
#include "game/ui/builders/ButtonBuilder.h"

#include "engine/ui/Image.h"
#include "game/core/PrefabId.h"
#include "game/ui/builders/BuilderSprite.h"

namespace LocalApplication {

ButtonBuilder::ButtonBuilder(Template buttonPrefab) : SelectableBuilder(std::move(buttonPrefab)) {}

void ButtonBuilder::SetImage(const std::string& resourcePath) {
    // An empty name keeps the earlier picture, whereas a name found nowhere replaces it with none
    // and clears the language flag.
    if (resourcePath.empty()) return;
    BuilderSprite found = BuilderSprite::Find(resourcePath);
    if (found.sprite) found.sprite->SetName(resourcePath);
    SetImage(std::move(found.sprite), found.localizable);
}

void ButtonBuilder::SetImage(std::shared_ptr<engine::Sprite> s, bool localize) {
    sprite = std::move(s);
    imageLocalize = localize;
}

void ButtonBuilder::SetSizeBySprite() {
    // The resize is put off to Show only if a lazy name is already stored, so SetImageLazy has to
    // be called before this.
    if (spritePath) willResizeBySprite = true;
    if (sprite) SetSize(BuilderSprite::PixelSize(*sprite));
}

void ButtonBuilder::SetSizeBySprite(engine::Vector2 box) { SetSize(BuilderSprite::SizeInBox(sprite.get(), box)); }

void ButtonBuilder::SetAutoClickByPress(int startTime, int frequency) {
    autoClickStartTime = startTime;
    autoClickFrequency = frequency;
}

void ButtonBuilder::WillDestroyOnClick(engine::GameObject* extra) {
    willDestoryOnClick = true;
    destroyObject = extra;
}

void ButtonBuilder::LabelResizeForBestFit() {
    if (tb) tb->ResizeForBestFit();
}

void ButtonBuilder::SetLabelOutline(OutlineType type, engine::Color c, engine::Vector2 distance) {
    if (tb) tb->SetOutline(type, c, distance);
}

void ButtonBuilder::SetLabelOutline(OutlineType type, engine::Color c, float distance) {
    if (tb) tb->SetOutline(type, c, distance);
}

void ButtonBuilder::SetLabelOffset(float l, float t, float r, float b) {
    if (tb) tb->SetOffset(l, t, r, b);
}

void ButtonBuilder::SetLabelOffset(engine::Vector2 min, engine::Vector2 max) {
    if (tb) tb->SetOffset(min, max);
}

void ButtonBuilder::SetLabelColor(engine::Color c) {
    if (tb) tb->SetColor(c);
}

void ButtonBuilder::SetLabelColor(float r, float g, float b, float a) {
    if (tb) tb->SetColor(r, g, b, a);
}

void ButtonBuilder::SetLabelColor32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (tb) tb->SetColor32(r, g, b, a);
}

void ButtonBuilder::SetLabelFont(const engine::Font* font) {
    if (tb) tb->SetFont(font);
}

void ButtonBuilder::SetDefaultSize(engine::Vector2 s) {
    defaultSize = s;
    enableDefaultSize = true;
}

ButtonBuilder::ClickSettings ButtonBuilder::CurrentClickSettings() const {
    return {soundId, willDestoryOnClick, destroyObject};
}

void ButtonBuilder::OnClick(const std::weak_ptr<const UIBuilder>& builder, const ClickSettings& atShow,
                            const ClickAction& clickAction, PressButton* button) {
    const std::shared_ptr<const UIBuilder> alive = builder.lock();
    // The settings are copied before the action runs, so what the action changes on the builder
    // counts from the next click on.
    const ClickSettings now =
        alive ? static_cast<const ButtonBuilder&>(*alive).CurrentClickSettings() : atShow;
    UiSound::Play(now.soundId);
    if (clickAction) clickAction(button);
    if (!now.willDestroy) return;
    if (engine::GameObject* extra = now.destroyObject.get()) engine::Object::Destroy(extra);
    engine::Object::Destroy(button->gameObject());
}

engine::GameObject* ButtonBuilder::Show() {
    if (!UseTemplateOr(PrefabId::DefaultButton)) return nullptr;
    // The shared default goes in before the lazy picture is looked up, so a size taken from that
    // picture replaces it; if the lookup finds nothing, the default stays.
    if (!enableSize && enableDefaultSize) SetSize(defaultSize);
    if (spritePath) {
        SetImage(*spritePath);
        if (willResizeBySprite) SetSizeBySprite();
    }
    engine::GameObject* made = UIBuilder::Show();
    if (!made) return nullptr;
    auto* button = made->GetComponent<PressButton>();
    if (!button) return made;
    button->SetTransition(transition);
    button->SetInteractable(interactable);
    // Filled in before the settings are captured below, so the live and the fallback copy agree.
    // An empty string counts as set and is not replaced.
    if (!soundId) soundId = defaultSoundId;
    {
        // This handle is empty when no shared_ptr owns the builder, and clicks then use the
        // settings captured here.
        const std::weak_ptr<const UIBuilder> self = weak_from_this();
        ClickSettings atShow = CurrentClickSettings();
        engine::Ref<PressButton> target = button;
        button->onClick().Add([self, atShow = std::move(atShow), clickAction = action, target] {
            if (PressButton* b = target.get()) OnClick(self, atShow, clickAction, b);
        });
    }
    DressTargetImage(button->image(), sprite, color, imageLocalize);
    if (tb) {
        // Made after the children, so the label lies on top of them.
        tb->SetAlignment(engine::TextAnchor::MiddleCenter);
        // Anchors from 0 to 1 on both axes tie the label to the whole button, overriding anchors
        // set on it earlier.
        tb->SetAnchorMin(0.0f, 0.0f);
        tb->SetAnchorMax(1.0f, 1.0f);
        tb->SetParent(made);
        tb->Show();
    }
    button->pressAction = pressAction;
    button->releaseAction = releaseAction;
    // A frequency of 0 still turns automatic clicks on; only negative values leave them off.
    if (autoClickFrequency >= 0) button->SetAutoClick(autoClickStartTime, autoClickFrequency);
    return made;
}

}  // namespace LocalApplication
