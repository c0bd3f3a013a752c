#pragma once
// A row of icon images filled from a list of sprites, each sprite fitted
// inside a box.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace LocalApplication::FittedIcons {

// Fills the images in order, each sprite fitted inside the box; the images
// left over, and those whose sprite the atlases lack, are hidden (an empty
// white box would read as an item). Places keep their index, so a ranked
// icon still stands for its rank.
void Fill(const std::vector<engine::Ref<engine::Image>>& images,
          const std::vector<std::shared_ptr<engine::Sprite>>& sprites, engine::Vector2 box);

}  // namespace LocalApplication::FittedIcons
