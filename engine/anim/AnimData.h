#pragma once
// A figure as read from its file: cell maps, parts in their fixed order (the
// order of the root's children) with their rest pose, and the animations.
// Shared read-only between every figure made from it.
#include <string>
#include <vector>

#include "engine/anim/AnimCellMap.h"
#include "engine/anim/AnimClip.h"
#include "engine/core/Vector2.h"

namespace engine {

struct AnimPart {
    std::string name;
    int cellMap = 0;
    int cell = -1;  // -1: a locator that draws nothing
    Vector2 position;
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};
    float alpha = 1.0f;
};

struct AnimData {
    float framesPerSecond = 30.0f;
    std::vector<AnimCellMap> cellMaps;
    std::vector<AnimPart> parts;
    std::vector<AnimClip> animations;

    // Index of the first animation with that name, -1 when absent.
    int FindAnimation(const std::string& name) const {
        for (std::size_t i = 0; i < animations.size(); ++i) {
            if (animations[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }
    int FindPart(const std::string& name) const {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace engine
