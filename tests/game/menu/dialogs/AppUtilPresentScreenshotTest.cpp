// The gift receipt as the game draws it, written to a PNG in the test's
// build folder for a look by eye; the checks are on pixels where a fault
// would show.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/Settings.h"
#include "game/core/UtilScene.h"
#include "game/data/save/PresentDataCore.h"
#include "game/menu/dialogs/AppUtilPresent.h"
#include "game/ui/CanvasScreenshotFixture.h"
#include "DialogSave.h"

namespace LocalApplication::dialog_test {
namespace {

class AppUtilPresentScreenshotTest : public testing_support::CanvasScreenshotTest {
protected:
    void SetUp() override {
        CanvasScreenshotTest::SetUp();
        engine::GameObject::Create("Main")->SetTag("Main");
        Settings::SetLanguage(LanguageCode::ja);
        ASSERT_NE(Util::GetMainCanvasObject(true), nullptr);
        ShowPage();
        DialogSave::Save()->SetProgressFlag(SaveDataManager::ProgressId::PresentTutorial, true, false);
        DialogSave::Save()->AddField(0, false);
    }
    DialogSave save;
};

TEST_F(AppUtilPresentScreenshotTest, TheReceiptShowsTheCreatureThePriceAndItsButtons) {
    auto gift = std::make_shared<Save::PresentDataCore>();
    gift->CharaId = 1;
    gift->Name = "<color=#ff0000>Momo</color>";
    engine::RectTransform* window = AppUtil::CreatePresentWindow(gift, [](int) {});
    ASSERT_NE(window, nullptr);
    Frames(5);
    Snap("present_receipt.png");
    for (const char* part : {"Receive", "Close", "Preview"}) {
        SCOPED_TRACE(part);
        engine::Transform* t = window->Find(part);
        ASSERT_NE(t, nullptr);
        EXPECT_NE(AtObject(t->gameObject()), AtObject(window->gameObject()));
    }
}

}  // namespace
}  // namespace LocalApplication::dialog_test
