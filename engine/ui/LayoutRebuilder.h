#pragma once
namespace engine {

class RectTransform;

// The layout pass: inputs children first (horizontal, then vertical),
// controllers parents first, over every active object below the root.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Every active root object's tree that holds a canvas.
    static void RebuildAll();
};

}  // namespace engine
