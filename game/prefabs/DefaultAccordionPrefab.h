#pragma once
// The template "DefaultAccordion": a section that grows downwards from its
// top edge, with the header toggle "Header" (first child, at the top) and
// the masked content area "Content" (second child, filling the section
// below the header).
#include "engine/core/GameObject.h"

namespace LocalApplication {

class DefaultAccordionPrefab {
public:
    static constexpr const char* kName = "DefaultAccordion";
    static constexpr const char* kHeaderName = "Header";
    static constexpr const char* kContentName = "Content";
    static constexpr float kWidth = 600.0f;
    static constexpr float kHeight = 100.0f;

    static engine::GameObject* Create(engine::Transform* parent);
};

}  // namespace LocalApplication
