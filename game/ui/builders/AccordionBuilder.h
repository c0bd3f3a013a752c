#pragma once
// Builds an expandable section: a header toggle and, below it, a masked
// content area. Switched on, the header builds the content the first time
// (kept afterwards) and opens the section to the content's height;
// switched off, it closes the section back to its own size, the mask
// hiding the content. With an animation time the size moves over that many
// seconds; a new change during an animation completes it first and moves
// on from there. The builder's own size is the closed section's and the
// header's.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/UIBuilder.h"

namespace engine {
class RectTransform;
}

namespace LocalApplication {

class AccordionBuilder : public UIBuilder {
public:
    using UIBuilder::Show;

    // The content, built at the first opening; none never opens.
    std::shared_ptr<UIBuilder> target;
    // Seconds; 0 or less sets the size at once.
    float animationTime = 0.0f;
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<TextBuilder> tb;
    // Above 0: the label's font size.
    int fontSize = 0;
    // Sections of one group open one at a time.
    engine::Ref<engine::ToggleGroup> group;

    AccordionBuilder() = default;

    void SetButtonImage(const std::string& imageId);
    void SetButtonImage(std::shared_ptr<engine::Sprite> s) { sprite = std::move(s); }
    void SetButtonLabel(std::shared_ptr<TextBuilder> label) { tb = std::move(label); }
    // A label aligned middle centre.
    void SetButtonLabel(const std::string& label, bool localizable);
    void SetFontSize(int size) { fontSize = size; }
    void SetTarget(std::shared_ptr<UIBuilder> content) { target = std::move(content); }
    void SetAnimation(float time) { animationTime = time; }
    void SetGroup(engine::ToggleGroup* toggleGroup) { group = toggleGroup; }

    // Always on "DefaultAccordion"; null when it is missing.
    engine::GameObject* Show() override;
};

}  // namespace LocalApplication
