#pragma once
// The main menu over a fresh save: the window scene with the shared
// windows' templates, a holder carrying MenuButton, and helpers to open the
// menu, find its buttons and read their badges.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/master/ItemOds.h"
#include "game/menu/MenuButton.h"
#include "game/menu/MenuParts.h"
#include "game/ui/windows/PanelBuilder.h"
#include "dialogs/DialogScene.h"

namespace LocalApplication::menu_test {

using dialog_test::DialogScene;
using engine::Vector2;

class MenuWorld : public DialogScene {
protected:
    using Progress = SaveDataManager::ProgressId;

    void SetUp() override {
        DialogScene::SetUp();
        menu = engine::GameObject::Create("MenuHolder")->AddComponent<MenuButton>();
    }

    // Opens the menu and lets it slide in.
    engine::RectTransform* Open() {
        menu->OpenMenu();
        Frames(10);
        return Area();
    }
    engine::RectTransform* Area() const {
        if (!menu->frame()) return nullptr;
        engine::Transform* area = menu->frame()->Find("MenuButtons");
        return area ? static_cast<engine::RectTransform*>(area) : nullptr;
    }
    engine::GameObject* ButtonOf(const char* sprite) const {
        engine::RectTransform* area = Area();
        engine::Transform* button = area ? area->Find(sprite) : nullptr;
        return button ? button->gameObject() : nullptr;
    }
    // The badge's sprite name, or "" for none.
    static std::string Badge(engine::GameObject* button) {
        engine::GameObject* badge = MenuParts::BadgeOf(button);
        if (!badge) return "";
        auto* image = badge->GetComponent<engine::Image>();
        return image && image->sprite() ? image->sprite()->name() : "?";
    }

    static void FinishTutorial() {
        const ItemOds* ticket =
            ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeMixTicket; });
        ASSERT_NE(ticket, nullptr);
        Save()->AddItem(ticket->ItemId(), 1, false);
    }
    static void SetFlags(std::initializer_list<int> flags, bool on = true) {
        for (int flag : flags) Save()->SetProgressFlag(flag, on, false);
    }

    MenuButton* menu = nullptr;
};

}  // namespace LocalApplication::menu_test
