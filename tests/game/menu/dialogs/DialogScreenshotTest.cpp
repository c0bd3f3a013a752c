// Pictures of the room chooser and a tutorial window as the game draws them,
// each written to its own PNG in the test's build folder for a look by eye;
// the checks are on pixels where a fault would show.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/core/Settings.h"
#include "game/core/UtilScene.h"
#include "game/menu/dialogs/AppUtilDoor.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/RoomSelect.h"
#include "game/menu/dialogs/RoomSelectPrefab.h"
#include "game/ui/windows/PanelBuilder.h"
#include "DialogScreenshotScene.h"

namespace LocalApplication::dialog_test {
namespace {

using engine::Color32;

class DialogScreenshotTest : public DialogScreenshotScene {
protected:
    void SetUp() override {
        DialogScreenshotScene::SetUp();
        RoomSelectPrefab::Register();
    }
    // Inside the window's edge, where nothing stands on it.
    Color32 AtPlainWindow(const engine::RectTransform* window) const {
        return DialogScreenshotScene::AtPlainWindow(window, 20);
    }
};

TEST_F(DialogScreenshotTest, TheRoomChooserShowsEveryTileOnItsWindow) {
    DialogSave::AllRooms();
    // Room 1 keeps a creature, so its icon shows at the tile's corner.
    SaveDataManager* data = DialogSave::Save();
    data->SetRoomChara(0, data->CreateArrangementChara(3, 0), false);
    engine::RectTransform* window = AppUtil::OpenDoor();
    ASSERT_NE(window, nullptr);
    Frames(10);
    Snap("room_chooser.png");
    const Color32 plain = AtPlainWindow(window);
    engine::Transform* buttons = window->Find("RoomButtons");
    ASSERT_NE(buttons, nullptr);
    ASSERT_EQ(buttons->childCount(), 5);
    for (int i = 0; i < buttons->childCount(); ++i) {
        SCOPED_TRACE(i);
        auto* tile = buttons->GetChild(i)->gameObject()->GetComponent<RoomSelect>();
        EXPECT_NE(AtObject(tile->numberImage->gameObject()), plain);
    }
}

TEST_F(DialogScreenshotTest, ATutorialWindowShowsItsHelpPictureAboveTheText) {
    engine::Task<void> task = AppUtil::ShowTutorialDialogAsync(110, -1);
    Frames(2);
    Snap("tutorial_window.png");
    engine::Image* picture = nullptr;
    for (engine::Image* image : engine::Object::FindObjectsOfType<engine::Image>()) {
        if (image->sprite() && image->sprite()->name() == "help_11_0") picture = image;
    }
    ASSERT_NE(picture, nullptr);
    auto* window = static_cast<engine::RectTransform*>(picture->transform()->parent());
    EXPECT_NE(AtObject(picture->gameObject()), AtPlainWindow(window));
    // Closed, so the lesson's flow ends before the world does.
    engine::Object::Destroy(PanelBuilder::PanelRoot(window->parent()->gameObject()));
    Frames(1);
    EXPECT_EQ(task.Status(), engine::TaskStatus::Canceled);
}

}  // namespace
}  // namespace LocalApplication::dialog_test
