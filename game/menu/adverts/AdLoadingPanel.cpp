/*
 * Shows the waiting panel: it opens a standard panel, removes the tag from its root and puts a
 * white text on the content. The caller gets the root, not the content the text hangs on.
 */
#include "game/menu/adverts/AdLoadingPanel.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {

engine::GameObject* AdLoadingPanel::Show() {
    PanelBuilder panel;
    engine::GameObject* content = panel.Show();
    if (!content) return nullptr;
    engine::GameObject* root = PanelBuilder::PanelRoot(content);
    root->SetTag(engine::GameObject::kUntagged);
    TextBuilder text(kText, false);
    text.SetParent(content);
    text.SetColor(engine::Color::white());
    text.SetFontSize(kFontSize);
    // The fit to the preferred size comes after the font size, on which it depends.
    text.ResizeForPreffedSize();
    text.Show();
    return root;
}

}  // namespace LocalApplication
