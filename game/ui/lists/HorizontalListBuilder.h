#pragma once
// A mutable list in one row, laid out by a HorizontalLayoutController;
// justFit stretches the entries to the list's height; infinity makes it
// endless (no scrollbars, no ends).
#include "game/ui/lists/MutableListBuilder.h"

namespace LocalApplication {

class HorizontalListBuilder : public MutableListBuilder {
public:
    bool justFit = false;
    bool infinity = false;

    explicit HorizontalListBuilder(Template viewPrefab = {}) { Init(std::move(viewPrefab)); }

    void JustFitHeight(bool fit) { justFit = fit; }
    void InfinityScroll(bool endless) { infinity = endless; }

    void SetLayout(ScrollController* sc, engine::Rect rect) override;
};

}  // namespace LocalApplication
