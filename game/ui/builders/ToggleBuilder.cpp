/*
 * Clones a toggle template and dresses it with the stored background, state, action, sound and
 * check mark. Nothing reaches the engine before Show, which sets the starting state first, then
 * adds the listener, and links the check mark last. The default size is static and so shared by
 * all toggle builders. DropCheckMark is a separate step for a toggle that has already been made.
 */
#include "game/ui/builders/ToggleBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PrefabId.h"
#include "game/ui/builders/BuilderSprite.h"

namespace LocalApplication {

ToggleBuilder::ToggleBuilder(Template buttonPrefab) : SelectableBuilder(std::move(buttonPrefab)) {}

void ToggleBuilder::SetImage(const std::string& backResourcePath) {
    BuilderSprite found = BuilderSprite::Find(backResourcePath);
    SetImage(std::move(found.sprite), found.localizable);
}

void ToggleBuilder::SetImage(std::shared_ptr<engine::Sprite> s, bool localize) {
    backSprite = std::move(s);
    imageLocalize = localize;
}

void ToggleBuilder::SetSizeBySprite() {
    // Without a sprite the size set so far stays.
    if (backSprite) SetSize(BuilderSprite::PixelSize(*backSprite));
}

void ToggleBuilder::SetSizeBySprite(engine::Vector2 box) { SetSize(BuilderSprite::SizeInBox(backSprite.get(), box)); }

void ToggleBuilder::SetDefaultSize(engine::Vector2 s) {
    defaultSize = s;
    enableDefaultSize = true;
}

engine::GameObject* ToggleBuilder::Show(bool initial) {
    if (!UseTemplateOr(PrefabId::DefaultToggle)) return nullptr;
    // A size set on this builder wins over the shared default. SetSize stores the default here, so
    // later changes to the shared one no longer reach this builder.
    if (!enableSize && enableDefaultSize) SetSize(defaultSize);
    engine::GameObject* made = UIBuilder::Show();
    if (!made) return nullptr;
    if (tb) {
        if (auto* rt = dynamic_cast<engine::RectTransform*>(made->transform())) tb->SetSize(rt->sizeDelta());
        tb->SetParent(made);
        tb->Show();
    }
    auto* toggle = made->GetComponent<engine::Toggle>();
    if (!toggle) return made;
    DressTargetImage(toggle->image(), backSprite, color, imageLocalize);
    toggle->SetInteractable(interactable);
    // Before the listener: the initial state is silent. It also shows at
    // once, without the check mark's fade.
    const engine::Toggle::ToggleTransition fade = toggle->toggleTransition();
    toggle->SetToggleTransition(engine::Toggle::ToggleTransition::None);
    toggle->SetIsOn(initial);
    toggle->SetToggleTransition(fade);
    // Only an unset id takes the default; the empty string stored by NoSound counts as set.
    if (!soundId) soundId = defaultSoundId;
    engine::Ref<engine::Toggle> self = toggle;
    // The action and sound are copied into the listener, so changing the builder after Show does
    // not affect this toggle.
    toggle->onValueChanged().Add([changeAction = action, sound = soundId, self](bool on) {
        if (changeAction) changeAction(on, self.get());
        UiSound::Play(sound);
    });
    if (target) {
        target->SetParent(made);
        // If the mark builder makes nothing, the toggle keeps the graphic of its template.
        if (engine::GameObject* mark = target->Show()) toggle->SetGraphic(mark->GetComponent<engine::Graphic>());
    }
    return made;
}

engine::Toggle* ToggleBuilder::DropCheckMark(engine::GameObject* made) {
    auto* toggle = made ? made->GetComponent<engine::Toggle>() : nullptr;
    if (!toggle || !toggle->graphic()) return toggle;
    engine::GameObject* mark = toggle->graphic()->gameObject();
    // Unlinked before the mark is destroyed, so the toggle does not go on pointing at it.
    toggle->SetGraphic(nullptr);
    // A toggle whose own picture is its graphic keeps it, only unlinked.
    if (mark == made) return toggle;
    // Detaching removes the mark from the toggle's children at once, whenever Destroy takes
    // effect.
    mark->transform()->SetParent(nullptr);
    engine::Object::Destroy(mark);
    return toggle;
}

}  // namespace LocalApplication
