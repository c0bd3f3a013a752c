#pragma once
// Builds the tutorial spotlight: a dark cover over the whole screen with
// holes shaped by graphic builders. Touches reach what lies below only
// through the holes; a tap on the cover runs the cover action. Holes are
// cut as the bounding rectangles of their shapes (there is no stencil).
// Inside a safe area with margins, the cover grows over the margins too.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/ui/Button.h"
#include "game/ui/builders/GraphicBuilder.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication {

class UnmaskBuilder : public UIBuilder {
public:
    using UIBuilder::Show;
    using CoverAction = std::function<void(engine::Button*)>;

    // One hole per builder.
    std::vector<std::shared_ptr<GraphicBuilder>> builders;
    CoverAction action;

    explicit UnmaskBuilder(std::shared_ptr<GraphicBuilder> builder);
    explicit UnmaskBuilder(std::vector<std::shared_ptr<GraphicBuilder>> holeBuilders);

    void AddBuilder(std::shared_ptr<GraphicBuilder> builder) { builders.push_back(std::move(builder)); }
    void AddBuilders(const std::vector<std::shared_ptr<GraphicBuilder>>& more);
    // Takes the cover's button or nothing.
    template <typename F>
    void SetAction(F f) {
        if constexpr (std::is_invocable_v<F, engine::Button*>) {
            action = std::move(f);
        } else {
            action = [f = std::move(f)](engine::Button*) { f(); };
        }
    }

    // Always on "Unmask"; null when it is missing.
    engine::GameObject* Show() override;
};

}  // namespace LocalApplication
