/*
 * Builds the section from its template and opens or closes it when the header toggle changes. Show
 * copies what the listener needs into a shared Section; OnHeaderChanged then picks the goal size
 * and starts ResizeAsync. That waits for the layout if the content is new, enables the on-demand
 * layout above for the length of the move, and hands over to FreezeWhenStillAsync, which disables
 * it again. The waits are tied to the objects' destruction.
 */
#include "game/ui/builders/AccordionBuilder.h"

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/ui/builders/IOnDemandLayout.h"

namespace LocalApplication {

namespace {

// What the header's listener needs of the section it opens and closes.
struct Section {
    // The listener and running tasks share this state and can outlive the objects, so these are
    // Refs that are tested before use.
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::RectTransform> contentArea;
    engine::Vector2 closedSize;
    std::shared_ptr<UIBuilder> target;
    float animationTime = 0.0f;
};

engine::RectTransform* RectOf(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }

// At the end of the frame, switches the layout off again unless one of its
// children (another section) is still moving.
engine::Task<void> FreezeWhenStillAsync(engine::Ref<engine::Behaviour> layout) {
    // Waiting for the end of the frame leaves the layout enabled for this frame's pass, so the
    // final size is still laid out.
    engine::Behaviour* b = layout.get();
    if (!b) co_return;
    co_await engine::Yield(engine::FramePhase::PostLateUpdate, engine::GetCancellationTokenOnDestroy(b));
    engine::Transform* t = b->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        // Another section needs the layout, and its own completion will come back here to switch
        // it off.
        if (engine::Tweens::IsTweening(t->GetChild(i))) co_return;
    }
    b->SetEnabled(false);
}

engine::Task<void> ResizeAsync(std::shared_ptr<Section> section, engine::Vector2 size,
                               engine::Ref<engine::GameObject> measured, engine::CancellationToken token) {
    // Set only at a first opening. For closing or reopening, size is already final.
    if (measured) {
        // The new content's size is known once this frame's layout ran.
        co_await engine::Yield(engine::FramePhase::PostLateUpdate, token);
        if (engine::GameObject* content = measured.get()) {
            if (engine::RectTransform* r = RectOf(content->transform())) size.y += r->rect().height;
        }
    }
    co_await engine::NextFrame(engine::FramePhase::Update, token);
    engine::RectTransform* rt = section->rect.get();
    // Checked after the waits, since the section may be gone by then.
    if (!rt) co_return;
    engine::Behaviour* layout = nullptr;
    if (engine::Transform* above = rt->parent()) {
        // The layout is found by its interface and cast to Behaviour, because it's the component's
        // enabled state that gets switched. Without such a layout the section still resizes.
        layout = dynamic_cast<engine::Behaviour*>(above->gameObject()->GetComponentInParent<IOnDemandLayout>());
    }
    if (layout) layout->SetEnabled(true);
    engine::Ref<engine::Behaviour> layoutRef = layout;
    // Holds a Ref, as the layout may be destroyed before the tween completes.
    auto done = [layoutRef] { FreezeWhenStillAsync(layoutRef).Forget(); };
    if (section->animationTime > 0.0f) {
        engine::Tweens::SizeDelta(rt, size, section->animationTime)->OnComplete(done);
    } else {
        rt->SetSizeDelta(size);
        done();
    }
}

void OnHeaderChanged(const std::shared_ptr<Section>& section, bool on) {
    engine::RectTransform* rt = section->rect.get();
    engine::RectTransform* contentArea = section->contentArea.get();
    if (!rt || !contentArea) return;
    // Starts from the closed size, not the present one, so repeated changes don't add up: closed
    // at 80 with content 240 high, the goal is 320.
    engine::Vector2 size = section->closedSize;
    engine::Ref<engine::GameObject> measured;
    if (on) {
        if (contentArea->childCount() > 0) {
            // Built before: it keeps the height it has now.
            if (engine::RectTransform* first = RectOf(contentArea->GetChild(0))) size.y += first->rect().height;
        } else if (!section->target) {
            // With nothing to show, the section stays closed although the toggle is on.
            return;
        } else {
            // The content hangs from the top of its area, so opening uncovers it downwards.
            section->target->SetOriginToTop();
            section->target->SetParent(contentArea);
            measured = section->target->Show();
        }
    }
    // From where it stands: the running move completes first.
    if (engine::Tweens::IsTweening(rt)) engine::Tweens::Kill(rt, true);
    // The token belongs to the section's object, so destroying that ends a resize that is still
    // waiting.
    ResizeAsync(section, size, measured, engine::GetCancellationTokenOnDestroy(rt->gameObject())).Forget();
}

}  // namespace

void AccordionBuilder::SetButtonImage(const std::string& imageId) { sprite = ResourceManager::GetSprite(imageId); }

void AccordionBuilder::SetButtonLabel(const std::string& label, bool localizable) {
    tb = std::make_shared<TextBuilder>(label, localizable);
    tb->SetAlignment(engine::TextAnchor::MiddleCenter);
}

engine::GameObject* AccordionBuilder::Show() {
    prefab = FindTemplate(PrefabId::DefaultAccordion);
    if (!prefab) return nullptr;
    engine::GameObject* made = UIBuilder::Show();
    if (!made) return nullptr;
    engine::Transform* root = made->transform();
    engine::Toggle* header = root->childCount() > 0 ? root->GetChild(0)->GetComponent<engine::Toggle>() : nullptr;
    engine::RectTransform* contentArea = root->childCount() > 1 ? RectOf(root->GetChild(1)) : nullptr;
    // A template without the expected two children is returned as built, with no listener.
    if (!header || !contentArea) return made;

    if (sprite) {
        if (engine::Image* image = header->image()) image->SetSprite(sprite);
    }
    if (engine::ToggleGroup* g = group.get()) header->SetGroup(g);
    if (engine::Graphic* face = header->targetGraphic()) {
        // The header face gets the same size as the closed section below.
        face->rectTransform()->SetSizeDelta(enableSize ? size : engine::Vector2::zero());
    }
    if (tb) {
        // Parent first: the label then takes its size from the header.
        tb->SetParent(header);
        tb->SetSizeByParent();
        if (fontSize > 0) tb->SetFontSize(fontSize);
        tb->Show();
    }
    // The content area fills the section below the header.
    contentArea->SetSizeDelta({0.0f, -GetHeight()});

    // Target and time are copied now, so setting others on the builder later doesn't change a
    // section already shown.
    auto section = std::make_shared<Section>();
    section->rect = RectOf(root);
    section->contentArea = contentArea;
    section->closedSize = enableSize ? size : engine::Vector2::zero();
    section->target = target;
    section->animationTime = animationTime;
    // Added last, so toggle changes during the set-up above don't open or close the section.
    header->onValueChanged().Add([section](bool on) { OnHeaderChanged(section, on); });
    return made;
}

}  // namespace LocalApplication
