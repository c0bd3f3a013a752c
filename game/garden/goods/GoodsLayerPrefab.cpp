/*
 * Picks the goods layer names out of the full template list and registers a maker for each that
 * builds the figure of that name.
 */
#include "game/garden/goods/GoodsLayerPrefab.h"

#include <regex>

#include "engine/assets/TemplateRegistry.h"
#include "game/core/PrefabId.h"
#include "game/creatures/anim/CharaFigure.h"

namespace LocalApplication {

bool GoodsLayerPrefab::IsLayerName(const std::string& name) {
    // Compiled once, on the first call; "goods_12_back" matches, while "goods_12" and
    // "goods_x_front" do not.
    static const std::regex pattern("^goods_[0-9]+_(back|front)$");
    return std::regex_match(name, pattern);
}

engine::GameObject* GoodsLayerPrefab::Create(const std::string& name, engine::Transform* parent) {
    return CharaFigure::Create(name, parent);
}

void GoodsLayerPrefab::Register() {
    for (const std::string& name : PrefabId::all()) {
        if (!IsLayerName(name)) continue;
        // The maker keeps its own copy of the name, as it runs long after this loop.
        engine::TemplateRegistry::Register(name, [name](engine::Transform* parent) { return Create(name, parent); });
    }
}

}  // namespace LocalApplication
