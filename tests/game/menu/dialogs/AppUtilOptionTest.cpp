/*
 * Checks that the option window and the display option window write their settings at once and
 * pass changes on to the menu button, the fields and the window's own texts. Opening is a toggle:
 * calling OpenOptionWindow while the window is up closes it, and several tests rely on that.
 * Settings::Unload() is called before some reads so that the values come from the stored
 * preferences and not from memory. Toggles are found by position, two to a row with the on button
 * first, so the order of rows matters here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/device/CultureInfo.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/Settings.h"
#include "game/core/SoundId.h"
#include "game/garden/services/CreatureServices.h"
#include "game/menu/dialogs/AppUtilOption.h"
#include "game/menu/dialogs/DialogHooks.h"
#include "game/menu/dialogs/IOptionMenu.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/LanguageContent.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilLanguage.h"
#include "DialogScene.h"

namespace LocalApplication::dialog_test {
namespace {

class FakeMenu : public engine::Behaviour, public IOptionMenu {
public:
    // Reads the flag at the moment of the call, so the recorded value also proves that the setting
    // was written before the menu was told.
    void SetCameraButton() override { shownWith.push_back(Settings::Flags()[Settings::showCameraButton]); }
    std::vector<bool> shownWith;
};

// A field of the stage: which marks it was asked to check.
class FakeField : public engine::Behaviour, public IField {
public:
    // Matched against the field ids in the save, which is how a field on the stage is known to be
    // empty or sown.
    int id = 0;
    std::vector<bool> checks;
    int fieldId() const override { return id; }
    void CheckEmptyMark(bool show) override { checks.push_back(show); }
    void RemoveChara() override {}
};

class AppUtilOptionTest : public DialogScene {
protected:
    void SetUp() override {
        DialogScene::SetUp();
        // All four options start on, so a tap on an off button is a real change whatever the
        // preferences held before.
        Settings::Flags().Set(Settings::showCameraButton, true);
        Settings::Flags().Set(Settings::showSowGuide, true);
        Settings::Flags().Set(Settings::enabledWitherNotification, true);
        Settings::Flags().Set(Settings::showScrollGuide, true);
    }
    void TearDown() override {
        // The transfer test's hook captures a local counter by reference and must not be left
        // behind.
        DialogHooks::Reset();
        DialogScene::TearDown();
    }
    // The on and off button of each on/off row, top row first.
    static std::vector<engine::Toggle*> Toggles(engine::RectTransform* window) {
        return window->gameObject()->GetComponentsInChildren<engine::Toggle>();
    }
    static PressButton* ButtonLabelled(engine::RectTransform* window, const std::string& source) {
        // The source text goes through the same translation as the label, so a button is found in
        // whatever language is current: after a change to English, "引き継ぎ" finds the button that
        // reads "Transfer".
        const std::string shown = TextBuilder::MakeText(source, true)->text();
        for (PressButton* b : window->gameObject()->GetComponentsInChildren<PressButton>()) {
            auto* label = b->GetComponentInChildren<engine::Text>();
            if (label && label->text() == shown) return b;
        }
        return nullptr;
    }
    static FakeField* AddField(const char* tag, int id, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create("Field" + std::to_string(id));
        if (parent) go->transform()->SetParent(parent);
        // A null tag leaves the object untagged, which gives the sowing test a field that a search
        // by tag can't find.
        if (tag) go->SetTag(tag);
        auto* field = go->AddComponent<FakeField>();
        field->id = id;
        return field;
    }
};

TEST_F(AppUtilOptionTest, EachSwitchWritesItsOptionBitAtOnce) {
    struct Case {
        bool display;
        int row;
        Settings::FlagsMember bit;
    };
    // The row counts within its own window: the option window has one on/off row, the display
    // window three.
    const Case cases[] = {{false, 0, Settings::enabledWitherNotification},
                          {true, 0, Settings::showCameraButton},
                          {true, 1, Settings::showSowGuide},
                          {true, 2, Settings::showScrollGuide}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit);
        engine::RectTransform* window = nullptr;
        if (c.display) {
            window = AppUtil::OpenDisplayOptionWindow(nullptr);
        } else {
            AppUtil::OpenOptionWindow(nullptr);
            // This opener's window is fetched through optionWindow(), while the display window is
            // returned by the call that opens it.
            window = AppUtil::optionWindow();
        }
        ASSERT_NE(window, nullptr);
        Frames(10);
        const std::vector<engine::Toggle*> toggles = Toggles(window);
        ASSERT_EQ(toggles.size(), c.display ? 6u : 2u);
        // Row r has its on button at 2r and its off button at 2r + 1, so row 2 uses toggles 4 and
        // 5 of the six.
        engine::Toggle* on = toggles[static_cast<std::size_t>(c.row * 2)];
        engine::Toggle* off = toggles[static_cast<std::size_t>(c.row * 2 + 1)];
        EXPECT_TRUE(on->isOn());
        EXPECT_EQ(on->image()->sprite()->name(), "icon_on");
        EXPECT_EQ(off->image()->sprite()->name(), "icon_off_0");

        Tap(off->gameObject());
        EXPECT_FALSE(Settings::Flags()[c.bit]);
        EXPECT_EQ(on->image()->sprite()->name(), "icon_on_0");
        EXPECT_EQ(off->image()->sprite()->name(), "icon_off");
        // Stored, not only held: a fresh read of the preferences agrees.
        Settings::Unload();
        EXPECT_FALSE(Settings::Flags()[c.bit]);
        // Tests the way back and also leaves the option on, as SetUp had it.
        Tap(on->gameObject());
        EXPECT_TRUE(Settings::Flags()[c.bit]);

        // Clears the window away so that the next round starts without it.
        engine::Object::Destroy(PanelBuilder::PanelRoot(window->parent()->gameObject()));
        Frame();
    }
}

TEST_F(AppUtilOptionTest, TheVolumesFollowTheSlidersAtOnce) {
    AppUtil::OpenOptionWindow(nullptr);
    Frames(10);
    const std::vector<engine::Slider*> sliders =
        AppUtil::optionWindow()->gameObject()->GetComponentsInChildren<engine::Slider>();
    ASSERT_EQ(sliders.size(), 2u);
    EXPECT_FLOAT_EQ(sliders[0]->value(), Settings::BgmVolume());
    // The first slider is the music and the second the sound effects. The two values differ, so
    // swapped sliders would be caught.
    sliders[0]->SetValue(0.25f);
    sliders[1]->SetValue(0.75f);
    Settings::Unload();
    EXPECT_FLOAT_EQ(Settings::BgmVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Settings::SeVolume(), 0.75f);
}

TEST_F(AppUtilOptionTest, OpeningAgainClosesTheWindowWithTheCancelSound) {
    AppUtil::OpenOptionWindow(nullptr);
    Frames(10);
    // A Ref, because the window is destroyed below and the check needs to see that happen.
    const engine::Ref<engine::RectTransform> window = AppUtil::optionWindow();
    ASSERT_TRUE(window);
    // Silenced first, so that the cancel sound found below belongs to the second call and not to
    // anything earlier.
    Silence();

    AppUtil::OpenOptionWindow(nullptr);
    EXPECT_NE(Playing(SoundId::se04_cancel), nullptr);
    Frames(10);
    EXPECT_FALSE(window);
    EXPECT_EQ(AppUtil::optionWindow(), nullptr);

    // And the next press opens it again.
    AppUtil::OpenOptionWindow(nullptr);
    EXPECT_NE(AppUtil::optionWindow(), nullptr);
}

// The display window is reached here through the option window's own button, which shows that the
// menu found at the first step is handed on to the second window.
TEST_F(AppUtilOptionTest, TheCameraSwitchTellsTheMenuButton) {
    auto* menu = engine::GameObject::Create("MenuButton")->AddComponent<FakeMenu>();
    // The bindable form finds the scene's menu button by itself.
    AppUtil::OpenOptionWindow();
    Frames(10);
    PressButton* display = ButtonLabelled(AppUtil::optionWindow(), "設定する");
    ASSERT_NE(display, nullptr);
    Tap(display->gameObject());
    Frames(10);
    engine::GameObject* panel = PanelBuilder::NewestPanel();
    ASSERT_NE(panel, nullptr);
    const std::vector<engine::Toggle*> toggles = panel->GetComponentsInChildren<engine::Toggle>();
    ASSERT_EQ(toggles.size(), 6u);
    // Toggles 1 and 0 are the off and on buttons of the top row, the camera's, hence false and
    // then true.
    Tap(toggles[1]->gameObject());
    Tap(toggles[0]->gameObject());
    EXPECT_EQ(menu->shownWith, (std::vector<bool>{false, true}));
}

// Turning the guide off and on must ask the tagged empty fields, 3 and the planter 100, to recheck
// their marks. Field 4 has a seed in the save and is left alone.
TEST_F(AppUtilOptionTest, TheSowingGuideRechecksTheMarksOfEveryEmptyField) {
    Save()->AddField(3, false);
    Save()->AddField(4, false);
    Save()->AddSeed(4, 1, engine::TimeSpan::FromHours(1), false);
    Save()->AddField(100, false);
    FakeField* empty = AddField("Field", 3);
    FakeField* sown = AddField("Field", 4);
    engine::GameObject* place = engine::GameObject::Create("GoodsPlace");
    place->SetTag("GoodsPlace");
    // A planter field that is also tagged as a field is still asked once.
    FakeField* planter = AddField("Field", 100, place->transform());
    // Shares id 3 with the empty field, so the missing tag is the one thing that keeps it from
    // being asked.
    FakeField* untagged = AddField(nullptr, 3);

    engine::RectTransform* window = AppUtil::OpenDisplayOptionWindow(nullptr);
    Frames(10);
    const std::vector<engine::Toggle*> toggles = Toggles(window);
    // Toggles 3 and 2 are the off and on buttons of the second row, the sowing guide's.
    Tap(toggles[3]->gameObject());
    Tap(toggles[2]->gameObject());
    // The argument is true for both taps, even the one that turns the guide off: it asks for a
    // check and does not carry the new setting.
    EXPECT_EQ(empty->checks, (std::vector<bool>{true, true}));
    EXPECT_EQ(planter->checks, (std::vector<bool>{true, true}));
    EXPECT_TRUE(sown->checks.empty());
    EXPECT_TRUE(untagged->checks.empty());
}

TEST_F(AppUtilOptionTest, TheTransferButtonOpensTheTransferWindowOnceThereIsOne) {
    AppUtil::OpenOptionWindow(nullptr);
    Frames(10);
    PressButton* transfer = ButtonLabelled(AppUtil::optionWindow(), "引き継ぎ");
    ASSERT_NE(transfer, nullptr);
    EXPECT_FALSE(transfer->interactable()) << "no transfer window to open yet";
    // This call closes the window. The button's state is looked at again in a newly opened one,
    // after the hooks are set.
    AppUtil::OpenOptionWindow(nullptr);
    Frames(10);

    int opened = 0;
    // Both hooks are needed: hasTransferWindow decides whether the button can be pressed, and
    // openTransferWindow is what the press runs.
    DialogHooks::openTransferWindow = [&opened] { ++opened; };
    DialogHooks::hasTransferWindow = [] { return true; };
    AppUtil::OpenOptionWindow(nullptr);
    Frames(10);
    transfer = ButtonLabelled(AppUtil::optionWindow(), "引き継ぎ");
    ASSERT_NE(transfer, nullptr);
    Tap(transfer->gameObject());
    EXPECT_EQ(opened, 1);
}

// The option window stays open while the language changes, so its existing texts have to be
// rewritten in place rather than built anew.
TEST_F(AppUtilOptionTest, ALanguageChosenFromTheWindowRelocalisesItsRows) {
    Settings::SetLanguage(LanguageCode::ja);
    AppUtil::OpenOptionWindow(nullptr);
    Frames(10);
    engine::RectTransform* window = AppUtil::optionWindow();
    ASSERT_NE(ButtonLabelled(window, "引き継ぎ"), nullptr);
    // Texts come in the same order on both calls, so equal indexes mean the same label. The size
    // check after the change keeps the comparison within both lists.
    auto texts = [window] {
        std::vector<std::string> shown;
        for (engine::Text* t : window->gameObject()->GetComponentsInChildren<engine::Text>()) shown.push_back(t->text());
        return shown;
    };
    const std::vector<std::string> before = texts();

    UIUtil::OpenLanguageWindow();
    Frames(10);
    LanguageContent* english = nullptr;
    for (LanguageContent* row : engine::Object::FindObjectsOfType<LanguageContent>()) {
        if (row->language() == LanguageCode::en_us) english = row;
    }
    ASSERT_NE(english, nullptr);
    english->Select();
    Frame();
    const std::vector<std::string> after = texts();
    ASSERT_EQ(after.size(), before.size());
    // Every row's label and button changed language; the language button
    // names the new one.
    int changed = 0;
    // A comparison adds 1 when the texts differ. The check is a lower bound, since some texts may
    // read the same in both languages.
    for (std::size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i];
    EXPECT_GE(changed, 9);
    EXPECT_NE(ButtonLabelled(window, "引き継ぎ"), nullptr);
    EXPECT_NE(std::find(after.begin(), after.end(), "Transfer"), after.end());
    // The chosen language and the current culture outlast the window, so both are put back for the
    // tests that follow.
    Settings::SetLanguage(LanguageCode::ja);
    engine::CultureInfo::SetCurrentCulture(LanguageCodeExtension::ToCultureInfo(LanguageCode::ja));
}

}  // namespace
}  // namespace LocalApplication::dialog_test
