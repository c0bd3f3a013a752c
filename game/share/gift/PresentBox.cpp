#include "game/share/gift/PresentBox.h"

#include <memory>

#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/data/save/SaveDataManager.h"
#include "game/share/gift/PresentContent.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication {
namespace {

constexpr const char* kTitle = "プレゼントBOX";
constexpr float kScrollBarWidth = 35.0f;

}  // namespace

engine::RectTransform* PresentBox::OpenBox() {
    // One box at a time: a second tap while it opens gets the same window.
    if (instance) return static_cast<engine::RectTransform*>(instance->transform());
    engine::RectTransform* window = UIUtil::OpenPopupWindow(UIUtil::kPopupWindowSprite, 630.0f, 750.0f, true);
    if (!window) return nullptr;
    UIUtil::CreateWindowTitle(UIUtil::kTitleSprite, kTitle, 350.0f, -50.0f, window);

    auto list = std::make_shared<GiftList>(ResourceManager::GetPrefab(PrefabId::PresentContent),
                                           SaveDataManager::Instance()->GetInBoxPresents());
    list->SetUiSize(480.0f, 180.0f);
    list->SetUiSpacing(0.0f, 10.0f);
    list->DisableBg(true);
    // The scroll bar stands beside the cells, not over them: the list is
    // that much wider so the cells keep their full width.
    list->SetSize(500.0f + kScrollBarWidth, 550.0f);
    list->SetPosition(-20.0f + kScrollBarWidth / 2.0f, -5.0f);
    list->SetParent(window);
    list->Show();

    auto* box = window->gameObject()->AddComponent<PresentBox>();
    box->lb = std::move(list);
    instance = box;
    return window;
}

void PresentBox::OrganizeBox() {
    if (!instance || !instance->lb) return;
    instance->lb->SetData(SaveDataManager::Instance()->GetInBoxPresents(), true);
}

void PresentBox::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
}

}  // namespace LocalApplication
