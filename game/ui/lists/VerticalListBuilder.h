#pragma once
// A mutable list in one column, laid out by a VerticalLayoutController;
// justFit stretches the entries across the list; infinity makes it endless
// (no scrollbars, no ends).
#include "game/ui/lists/MutableListBuilder.h"

namespace LocalApplication {

class VerticalListBuilder : public MutableListBuilder {
public:
    bool justFit = false;
    bool infinity = false;

    explicit VerticalListBuilder(Template viewPrefab = {}) { Init(std::move(viewPrefab)); }

    void JustFitWidth(bool fit) { justFit = fit; }
    void InfinityScroll(bool endless) { infinity = endless; }

    void SetLayout(ScrollController* sc, engine::Rect rect) override;
};

}  // namespace LocalApplication
