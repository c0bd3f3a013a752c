#pragma once
// A named drawing setup: which shader (blend) to draw with and its tint.
// Bundles carry materials as small JSON entries {"shader": ..., "color": [r, g, b, a]}.
#include <string>
#include <utility>

#include "engine/core/Color.h"

namespace engine {

class Material {
public:
    Material(std::string name, std::string shaderName, Color color = Color(1.0f, 1.0f, 1.0f, 1.0f))
        : name_(std::move(name)), shaderName_(std::move(shaderName)), color_(color) {}

    const std::string& name() const { return name_; }
    const std::string& shaderName() const { return shaderName_; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

private:
    std::string name_;
    std::string shaderName_;
    Color color_;
};

}  // namespace engine
