#pragma once
// A cell of the care scene's planting window: an owned flower that fits the
// tended creature's free holes. A tap plants a one-hole flower into the
// selected hole; a larger flower is dragged onto a slot, the window hidden
// while the finger carries it.
#include <vector>

#include "game/creatures/feeding/FeedContent.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace LocalApplication {

class FlowerVariationOds;
class HolePositions;

class PlantContent : public FeedContent {
public:
    static constexpr const char* ShapeText = "スポットの形が合わないので\n植えることができません";
    // Flowers above this many holes take the whole back.
    static constexpr int WholeBackSize = 9;

    // The cell's flower; null for any other row.
    const FlowerVariationOds* flower() const;
    // The planting window's panel: the nearest "UiPanel" from the cell up.
    engine::GameObject* panel() const;

    // Whether a flower of size fits the layout with those holes free.
    static bool Fits(int size, const HolePositions& layout, const std::vector<int>& emptyHoles);

    bool IsInteractable() override;
    void ShowFailedDialog() override;
    bool CheckDrag() override;
    void EndDrag() override;
    void SetFeed() override;
};

}  // namespace LocalApplication
