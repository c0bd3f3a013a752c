#pragma once
// How a figure's additional colour meets its pixels. Only multiplication
// exists: the renderer tints through vertex colours, which multiply.
namespace engine {

enum class AnimBlend { Multiply = 0 };

}  // namespace engine
