#pragma once
// A scene for list tests: the builder scene (bundles, main canvas of
// 750 x 1334 units on a 375 x 667 screen, scripted pointers, silent sound
// effects) with a numbered cell that records what it draws, and helpers to
// read a list's pool.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/builders/BuilderScene.h"
#include "game/ui/lists/ContentChanger.h"
#include "game/ui/lists/HeavyListBuilder.h"
#include "game/ui/lists/ScrollController.h"

namespace LocalApplication::list_test {

using builder_test::BuilderScene;
using engine::Vector2;

// Shows its number and counts its draws.
class NumberCell : public ContentChanger<int> {
public:
    int draws = 0;
    std::vector<int> drawn;

protected:
    void ChangeContent() override {
        ++draws;
        drawn.push_back(key);
        if (auto* label = gameObject()->GetComponentInChildren<engine::Text>(true)) label->SetText(std::to_string(key));
    }
};

// A framed cell with its number in the middle.
inline engine::GameObject* NumberCellTemplate(engine::Transform* parent) {
    engine::RectTransform* root = UiPrefabParts::Rect("NumberCell", parent);
    root->SetSizeDelta({100.0f, 100.0f});
    root->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.95f, 0.85f, 0.6f, 1.0f));
    engine::RectTransform* label = UiPrefabParts::Stretched("Number", root);
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    UiPrefabParts::StyleText(text, 36, engine::TextAnchor::MiddleCenter);
    root->gameObject()->AddComponent<NumberCell>();
    return root->gameObject();
}

using NumberList = HeavyListBuilder<NumberCell, int>;

inline std::vector<int> Numbers(int count, int from = 0) {
    std::vector<int> keys;
    for (int i = 0; i < count; ++i) keys.push_back(from + i);
    return keys;
}

class ListScene : public BuilderScene {
protected:
    static engine::RectTransform* Rect(const engine::Component* c) {
        return static_cast<engine::RectTransform*>(c->transform());
    }
    static engine::RectTransform* Rect(const engine::GameObject* go) {
        return static_cast<engine::RectTransform*>(go->transform());
    }
    static ScrollController* Scroller(const engine::GameObject* view) {
        return view->GetComponentInChildren<ScrollController>(true);
    }
    // The content's cells in order, without those being destroyed.
    static std::vector<NumberCell*> Cells(const engine::GameObject* view) {
        std::vector<NumberCell*> cells;
        engine::RectTransform* content = Scroller(view)->content();
        for (int i = 0; i < content->childCount(); ++i) {
            engine::GameObject* child = content->GetChild(i)->gameObject();
            if (!child->IsBeingDestroyed()) cells.push_back(child->GetComponent<NumberCell>());
        }
        return cells;
    }
    static std::vector<int> Keys(const engine::GameObject* view) {
        std::vector<int> keys;
        for (NumberCell* cell : Cells(view)) keys.push_back(cell->key);
        return keys;
    }
    // A vertical list of numbers in a view of the given size.
    static std::shared_ptr<NumberList> VerticalNumbers(int count, Vector2 view, Vector2 cell, float spacing) {
        auto list = std::make_shared<NumberList>(&NumberCellTemplate, Numbers(count));
        list->SetSize(view);
        list->SetUiSize(cell);
        list->SetUiSpacing(0.0f, spacing);
        return list;
    }
};

}  // namespace LocalApplication::list_test
