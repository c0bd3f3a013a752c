#pragma once
// The sprite-animation figures of the creatures and their effects: JSON text
// assets of the creature-texture bundle, beside the skins their cell maps
// name. Each figure is read once and shared by every body made from it.
#include <memory>
#include <string>

#include "engine/anim/AnimData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication {

class CharaFigure {
public:
    // The figure of that asset name; null when the bundle lacks it or it is
    // damaged (logged once per name).
    static std::shared_ptr<const engine::AnimData> Load(const std::string& name);
    // A figure root (its player, parts and mesh) named after the figure,
    // under parent; null without the figure.
    static engine::GameObject* Create(const std::string& name, engine::Transform* parent);
    // Forgets the figures read so far.
    static void Reset();
};

}  // namespace LocalApplication
