/*
 * Builds the room chooser and leads a picked room into the room scene. The OpenDoor overloads end
 * in the one that takes a text and a filter: it opens the popup, adds the prompt and has
 * CreateSelectRoomButtons lay out the tiles. RowCount decides both the window's height and the
 * number of tile rows, so the two agree. A tap calls the shared filter, whose answer decides
 * whether the panel is destroyed.
 */
#include "game/menu/dialogs/AppUtilDoor.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/GameConst.h"
#include "game/core/PrefabId.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/menu/dialogs/RoomChooserSpotlight.h"
#include "game/menu/dialogs/RoomSelect.h"
#include "game/ui/builders/OutlineType.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilObject.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication::AppUtil {
namespace {

constexpr float kWindowBase = 260.0f;
constexpr float kPromptY = -50.0f;
constexpr int kPromptSize = 30;
constexpr float kFadeSeconds = 0.2f;

// The rows of the chooser: taken from the first while the rooms of the rows
// before number no more than the save's rooms.
int RowCount() {
    const int rooms = SaveDataManager::Instance()->GetRoomLength();
    int rows = 0;
    int before = 0;
    for (int columns : GameConst::RoomSelectColumns) {
        // The comparison is strict, so a row that is exactly full brings in the next one. With
        // rows of 3, 4 and 5 and a save of 3 rooms, the second row passes (3 is not above 3), the
        // third stops at 7, and the result is 2.
        if (before > rooms) break;
        ++rows;
        before += columns;
    }
    return rows;
}

}  // namespace

bool OpenRoom(int roomNumber) {
    // The scene takes its room from this static value, so it is set before loading starts. The
    // true returned below lets the chooser close.
    HedgehogScene::roomNumber = roomNumber;
    SceneLoader::LoadScene("Room", kFadeSeconds);
    return true;
}

engine::RectTransform* OpenDoor() { return OpenDoor(kSelectRoomText, &OpenRoom); }

engine::RectTransform* OpenDoor(RoomFilter func) { return OpenDoor(kSelectRoomText, std::move(func)); }

engine::RectTransform* OpenDoor(const std::string& text, RoomFilter func) {
    // The spotlight is looked up before the popup opens but started only after the tiles exist,
    // since it is handed their container. Nothing waits for it, and the window is returned at
    // once.
    engine::Unmask* lesson = RoomChooserSpotlight::FindLessonSpotlight();
    engine::RectTransform* window =
        UIUtil::OpenPopupWindow(kSelectRoomWindowWidth, GetSelectRoomWindowHeight(), false, true);
    if (!window) return nullptr;

    TextBuilder prompt(text, true);
    prompt.SetFontSize(kPromptSize);
    prompt.SetOrigin(engine::TextAnchor::UpperCenter);
    prompt.SetPosition(0.0f, kPromptY);
    prompt.SetAlignment(engine::TextAnchor::MiddleCenter);
    prompt.SetColor(engine::Color::white());
    prompt.SetOutline(OutlineType::RichOutline, textColor, 2.0f);
    prompt.ResizeForPreffedSize();
    prompt.SetParent(window);
    prompt.Show();

    engine::RectTransform* buttons = CreateSelectRoomButtons(window, std::move(func));
    if (lesson) RoomChooserSpotlight::RunAsync(lesson, window, buttons).Forget();
    return window;
}

// Two rows give 2 x 140 + 260 = 540.
float GetSelectRoomWindowHeight() { return static_cast<float>(RowCount()) * kRoomButtonPitch + kWindowBase; }

engine::RectTransform* CreateSelectRoomButtons(engine::RectTransform* window, RoomFilter func) {
    if (!window) return nullptr;
    engine::GameObject* container = UIUtil::CreateEmpty("RoomButtons", window);
    auto* rt = container ? dynamic_cast<engine::RectTransform*>(container->transform()) : nullptr;
    if (!rt) return nullptr;
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});

    engine::Transform* content = window->parent();
    // The window hangs under the panel's content, and the panel's root is what has to go when the
    // chooser closes. If there is no content the reference stays null and a tap still calls the
    // filter.
    const engine::Ref<engine::GameObject> panel = content ? PanelBuilder::PanelRoot(content->gameObject()) : nullptr;
    // All tiles call this one function object, so any state it carries is shared between them.
    auto filter = std::make_shared<RoomFilter>(std::move(func));
    const int rows = RowCount();
    int room = 0;
    for (int r = 0; r < rows; ++r) {
        const int columns = GameConst::RoomSelectColumns[static_cast<std::size_t>(r)];
        // The room number advances in the loop header, so a tile that fails to build is skipped
        // without shifting the numbers after it. Numbers start at 0 and run on across rows: after
        // a row of 3, the next begins at 3.
        for (int i = 0; i < columns; ++i, ++room) {
            engine::GameObject* made = Util::Instantiate(PrefabId::RoomSelect, rt);
            auto* tile = made ? dynamic_cast<engine::RectTransform*>(made->transform()) : nullptr;
            if (!tile) continue;
            tile->SetAnchorMin({0.5f, 1.0f});
            tile->SetAnchorMax({0.5f, 1.0f});
            // Each row is centred: 3 columns stand at -140, 0 and 140, and 4 at -210, -70, 70 and
            // 210. The first row lies at -205 from the window's top edge and the second at -345.
            tile->SetAnchoredPosition({(static_cast<float>(i) - static_cast<float>(columns - 1) / 2.0f) * kRoomButtonPitch,
                                       -kRoomButtonPitch * static_cast<float>(r) + kRoomButtonTop});
            auto* select = made->GetComponent<RoomSelect>();
            if (!select) continue;
            select->Set(room, [filter, panel, room] {
                // The filter runs first and the panel is destroyed only on true. An empty filter
                // makes the tap do nothing.
                if (*filter && (*filter)(room) && panel) engine::Object::Destroy(panel.get());
            });
        }
    }
    return rt;
}

}  // namespace LocalApplication::AppUtil
