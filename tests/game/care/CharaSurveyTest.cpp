// The survey window of an own creature with a growing plant on hole 0 and a
// bloom on hole 1, on the stage with the game's templates and tables.
#include "game/care/CharaSurvey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/care/CareUiMode.h"
#include "game/care/HoleBoard.h"
#include "game/core/LocalizableHash.h"
#include "game/core/Settings.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/creatures/flowers/FlowerTimerPrefab.h"
#include "game/creatures/OperateWorld.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/save/PresentDataCore.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::operatetest {
namespace {

using Progress = SaveDataManager::ProgressId;

// The limit counts UTF-16 units, not bytes. The four-byte character takes two units: after nine
// letters it would reach 11, so it is dropped whole, while after eight it ends exactly at 10 and
// only the z is lost. Each kana is one unit although it takes three bytes.
TEST(CharaSurveyRules, NamesKeepTenCodeUnitsAndNeverHalfACharacter) {
    struct Case {
        std::string entered, kept;
    } cases[] = {
        {"abcdefghij", "abcdefghij"},
        {"abcdefghijk", "abcdefghij"},  // the 11th character is refused
        {"ぽめりんぽめりんぽめりん", "ぽめりんぽめりんぽめ"},
        {"abcdefghi\xF0\x9F\x8C\xB8", "abcdefghi"},  // a pair would straddle the limit
        {"abcdefgh\xF0\x9F\x8C\xB8z", "abcdefgh\xF0\x9F\x8C\xB8"},
    };
    for (const Case& c : cases) EXPECT_EQ(CharaSurvey::ClampName(c.entered), c.kept) << c.entered;
}

// The second argument is the default name in use. nullopt means that no given name is kept, so
// typing the default has the same result as leaving the field empty.
TEST(CharaSurveyRules, AnEmptyOrDefaultNameClearsTheGivenName) {
    EXPECT_EQ(CharaSurvey::NameToStore("", "ぽめる"), std::nullopt);
    EXPECT_EQ(CharaSurvey::NameToStore("ぽめる", "ぽめる"), std::nullopt);
    EXPECT_EQ(CharaSurvey::NameToStore("もも", "ぽめる"), std::optional<std::string>("もも"));
}

// 26 * 3600 + 3 * 60 + 5 is 93785 seconds, shown as 26 hours and not as a day and two hours. Hours
// are padded to two digits but may grow to three, as 125 does, and a time already past is shown as
// zero.
TEST(CharaSurveyRules, CountdownFoldsDaysIntoHours) {
    struct Case {
        long long seconds;
        std::string sep, shown;
    } cases[] = {
        {26 * 3600 + 3 * 60 + 5, ":", "26:03:05"},
        {26 * 3600 + 3 * 60 + 5, ".", "26.03.05"},
        {59, ":", "00:00:59"},
        {125 * 3600, ":", "125:00:00"},
        {-3, ":", "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(CharaSurvey::FormatCountdown(c.seconds, c.sep), c.shown) << c.seconds;
    // The separator is looked up for the current language, so the language is set first.
    Settings::SetLanguage(LanguageCode::ja);
    EXPECT_EQ(CharaSurvey::TimeSeparator(), ":");
}

// The arguments are index and count, and the row is centred on 0. The first of two lies half a
// step to the left, (0 - 0.5) * 120 = -60, and an odd count puts its middle button at 0.
TEST(CharaSurveyRules, AmpouleButtonsAreCentredInStepsOf120) {
    EXPECT_FLOAT_EQ(CharaSurvey::AmpouleButtonX(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(CharaSurvey::AmpouleButtonX(0, 2), -60.0f);
    EXPECT_FLOAT_EQ(CharaSurvey::AmpouleButtonX(1, 2), 60.0f);
    const float three[] = {-120.0f, 0.0f, 120.0f};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(CharaSurvey::AmpouleButtonX(i, 3), three[i]);
}

// One hole of three above is less than half, so the frame turns; two of three keep it. Exactly
// half, one of two, also keeps it.
TEST(CharaSurveyRules, AFrameTurnsOverWhenFewerThanHalfItsHolesLieAbove) {
    const Vector2 slot{0.0f, 0.0f};
    EXPECT_TRUE(CharaSurvey::IsFrameRotated(slot, {{-0.5f, -0.3f}, {0.5f, -0.3f}, {0.0f, 0.4f}}));
    EXPECT_FALSE(CharaSurvey::IsFrameRotated(slot, {{-0.5f, 0.3f}, {0.5f, 0.3f}, {0.0f, -0.4f}}));
    // Any slot, not only three-hole ones.
    EXPECT_TRUE(CharaSurvey::IsFrameRotated(slot, {{-0.5f, -0.3f}, {0.5f, 0.0f}}));
    EXPECT_FALSE(CharaSurvey::IsFrameRotated(slot, {{-0.5f, 0.3f}, {0.5f, -0.3f}}));
}

// Each test starts with one creature whose flowers list holds the growing plant first and the
// bloom second. The window's remembered creature and the display mode are static, so they are
// reset on both sides of a test.
class CharaSurveyTest : public OperateWorld {
protected:
    void SetUp() override {
        OperateWorld::SetUp();
        // A failed ASSERT in the base only returns from the base's own SetUp, so without this
        // check the set-up would go on with a half-built world.
        if (HasFatalFailure()) return;
        Settings::SetLanguage(LanguageCode::ja);
        FlowerTimerPrefab::Register();
        CareUiMode::Reset();
        CharaSurvey::UnsetCurrentChara();
        // With their lessons marked as done the display toggles carry no help marks. A test that
        // needs a mark takes its flag back before it opens the window.
        for (int flag : {Progress::SurveyTutorial, Progress::AmpouleTutorial, Progress::FlowerTimerTutorial,
                         Progress::FlowerFrameTutorial, Progress::FlowerCountTutorial})
            Save()->SetProgressFlag(flag, true, false);
        chara = MakeCreature(0);
        ASSERT_NE(chara, nullptr);
        Grow(0);
        Bloom(1);
        Start(chara, {0.0f, 0.0f, 0.0f});
        // Growing() and Bloomed() index this list without a check, so both entries must exist
        // before a test body runs.
        ASSERT_EQ(chara->flowers.size(), 2u);
    }
    // The static state is cleared first, while the world is still up, and the base is torn down
    // last.
    void TearDown() override {
        CharaSurvey::UnsetCurrentChara();
        CareUiMode::Reset();
        OperateWorld::TearDown();
    }

    // The accessors go by position and not by growth state, so Growing() still returns the same
    // plant after it has bloomed. The pointers do not own the flowers.
    FlowerBase* Growing() const { return chara->flowers[0].get(); }
    FlowerBase* Bloomed() const { return chara->flowers[1].get(); }

    // The frames let the window finish building before a test looks for its parts. The returned
    // handle can outlive the window, and its panel then tests as false.
    std::shared_ptr<CharaSurvey> OpenSurvey() {
        auto survey = CharaSurvey::Open(chara->gameObject());
        Frames(3);
        return survey;
    }
    // Returns the first match, or null when there is none. The search takes in inactive objects,
    // which is how parts hidden by a display toggle are found. A null under searches the whole
    // scene.
    static engine::GameObject* Named(const std::string& name, engine::GameObject* under = nullptr) {
        for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>(true)) {
            if (t->gameObject()->name() != name) continue;
            if (under && !t->IsChildOf(under->transform())) continue;
            return t->gameObject();
        }
        return nullptr;
    }
    // Inactive objects are included here too, so timers can be counted while they are hidden.
    static std::vector<engine::GameObject*> AllNamed(const std::string& name) {
        std::vector<engine::GameObject*> found;
        for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>(true))
            if (t->gameObject()->name() == name) found.push_back(t->gameObject());
        return found;
    }
    // A missing object or one without a Text gives "(none)", so a comparison fails with a readable
    // value instead of following a null pointer.
    static std::string TextOf(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
    // Matches a part of the text, so a test can name a phrase instead of the whole message.
    static bool ShowsText(const std::string& part) {
        for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>())
            if (text->text().find(part) != std::string::npos) return true;
        return false;
    }
    // Localize() resolves the name for the language set at the time of the call, so the result
    // must be read again after a language change.
    std::string DefaultName() const {
        auto name = std::make_shared<LocalizableHash>(HedgehogOds::GetData(0)->Name());
        name->Localize();
        return name->text();
    }

    NormalChara* chara = nullptr;
};

// The holes lie as the care board lays them: turned along the picture's
// back, whose middle is their origin, upright, no wider than their spacing,
// and a tapped hole's name label stands right above it on screen.
TEST_F(CharaSurveyTest, HolesLieAlongThePicturesBackWithTheLabelByTheTappedHole) {
    auto survey = OpenSurvey();
    engine::GameObject* board = Named("HoleBoard");
    engine::GameObject* picture = Named("Picture", board);
    ASSERT_TRUE(board && picture);
    EXPECT_EQ(Rect(picture)->anchoredPosition(), HoleBoard::PictureCentre());
    const engine::Rect art = picture->GetComponent<engine::Image>()->sprite()->rect();
    EXPECT_FLOAT_EQ(picture->transform()->localScale().x, HoleBoard::PictureScale(art.width, art.height));

    // A creature without stored positions falls back to the default layout, so the expected places
    // are worked out from that.
    const HolePositions* stored = Save()->GetHolePositions(key);
    const HolePositions layout = stored ? *stored : HolePositions();
    ASSERT_EQ(survey->holesDic.size(), 2u);
    for (auto& [flower, image] : survey->holesDic) {
        engine::GameObject* hole = image->gameObject();
        const engine::Vector2 at = Rect(hole)->anchoredPosition();
        const engine::Vector2 want = HoleBoard::ToBoard(layout[flower->holeId]);
        EXPECT_NEAR(at.x, want.x, 0.01f) << flower->holeId;
        EXPECT_NEAR(at.y, want.y, 0.01f) << flower->holeId;
        EXPECT_EQ(hole->transform()->parent(), board->transform());
        EXPECT_LE(Rect(hole)->sizeDelta().x, HoleBoard::kHoleHit);
        EXPECT_LE(Rect(hole)->sizeDelta().y, HoleBoard::kHoleHit);
    }
    // A layout step head to tail turns into a step along the back.
    EXPECT_NEAR(HoleBoard::ToBoard({0.0f, 1.0f}).y, 0.0f, 0.001f);
    // Only the length of the step is checked, because the back may run to the left or to the right
    // on the board.
    EXPECT_NEAR(std::abs(HoleBoard::ToBoard({0.0f, 1.0f}).x), HoleBoard::kUnit, 0.001f);

    engine::GameObject* tapped = survey->holesDic[1].second->gameObject();
    Tap(tapped);
    Frames(1);
    ASSERT_TRUE(survey->flowerName);
    const engine::Vector3 hole = tapped->transform()->position();
    const engine::Vector3 label = survey->flowerName->transform()->position();
    engine::Transform* stage = survey->flowerName->transform()->parent();
    ASSERT_NE(stage, nullptr);
    // The label is placed 80 units up in its parent's space, while the positions compared are in
    // world space. Subtracting the transformed origin cancels the parent's own position and leaves
    // the offset with its scale applied.
    const engine::Vector3 above = stage->TransformPoint({0.0f, 80.0f, 0.0f}) - stage->TransformPoint({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(label.x, hole.x + above.x, 0.01f);
    EXPECT_NEAR(label.y, hole.y + above.y, 0.01f);
}

TEST_F(CharaSurveyTest, OpensWithAButtonPerFlowerAndForgetsTheCreatureWhenClosed) {
    auto survey = OpenSurvey();
    ASSERT_TRUE(survey && survey->panel);
    // The keys are compared by value, since the remembered one need not be the same object.
    EXPECT_TRUE(Save::CharaHash::Equals(CharaSurvey::currentChara().get(), key.get()));
    ASSERT_EQ(survey->holesDic.size(), 2u);
    EXPECT_TRUE(survey->ampouleToggle) << "an own creature has the ampoule mode";
    EXPECT_TRUE(Named("Pencil", Named("NamePlate")));
    EXPECT_EQ(AllNamed("FlowerTimer").size(), 2u);
    EXPECT_FALSE(Named("Frames")->activeSelf()) << "display toggles start off";
    EXPECT_EQ(Named("ReceivedDate"), nullptr);

    // The window is closed in three ways, by its button, by a tap beside it and by the back key,
    // and is opened afresh for each. Each way has to clear both the panel and the static creature.
    Tap(Named("BackButton"));
    Frames(2);
    EXPECT_FALSE(survey->panel);
    EXPECT_EQ(CharaSurvey::currentChara(), nullptr);

    survey = OpenSurvey();
    TapBeside();
    Frames(2);
    EXPECT_FALSE(survey->panel) << "a tap outside the window closes it";
    EXPECT_EQ(CharaSurvey::currentChara(), nullptr);

    survey = OpenSurvey();
    ASSERT_TRUE(PanelBuilder::CloseNewestPanel());
    Frames(2);
    EXPECT_FALSE(survey->panel) << "the back key closes it";
    EXPECT_EQ(CharaSurvey::currentChara(), nullptr);
}

TEST_F(CharaSurveyTest, ADisplayToggleShowsItsPartsAndLosesItsHelpMarkWhenFirstSwitchedOn) {
    // Only the timer lesson is made pending again, and before the window opens, so toggle 0 has a
    // mark while toggle 1 has none.
    Save()->SetProgressFlag(Progress::FlowerTimerTutorial, false, false);
    auto survey = OpenSurvey();
    engine::GameObject* timers = Named("DisplayToggle0");
    ASSERT_NE(timers, nullptr);
    ASSERT_TRUE(Named("HelpMark", timers)) << "its lesson is still to come";
    EXPECT_EQ(Named("HelpMark", Named("DisplayToggle1")), nullptr);
    for (engine::GameObject* timer : AllNamed("FlowerTimer")) EXPECT_FALSE(timer->activeSelf());

    timers->GetComponent<engine::Toggle>()->SetIsOn(true);
    Frames(2);
    EXPECT_TRUE(CareUiMode::Timer());
    for (engine::GameObject* timer : AllNamed("FlowerTimer")) EXPECT_TRUE(timer->activeSelf());
    EXPECT_EQ(Named("HelpMark", timers), nullptr);
    EXPECT_TRUE(timers->GetComponent<engine::Image>()) << "the toggle keeps its own sprite";

    // The mode outlives the window: the next one opens with its timers shown.
    engine::Object::Destroy(survey->panel.get());
    // The old window gets time to go, so that the search below finds the timers of the new one.
    Frames(2);
    OpenSurvey();
    for (engine::GameObject* timer : AllNamed("FlowerTimer")) EXPECT_TRUE(timer->activeSelf());
}

TEST_F(CharaSurveyTest, AReceivedCreatureShowsItsArrivalDayAndCannotBeRenamed) {
    auto present = std::make_shared<Save::PresentDataCore>();
    present->CharaId = 0;
    present->Name = "ぽめ";
    // 08:00 UTC is 20 December in every zone from UTC-8 to UTC+14, so the expected date also holds
    // when it is shown in local time.
    present->RecieveTime = engine::DateTime(2023, 12, 20, 8, 0, 0, engine::DateTimeKind::Utc);
    const auto presentKey = Save()->SetPresentChara(present, false);
    ASSERT_NE(presentKey, nullptr);
    engine::GameObject* go = NormalCharaPrefab::Create(nullptr);
    go->GetComponent<NormalChara>()->InitWandering(presentKey, {1.0f, 0.0f, 0.0f});
    Frames(3);

    // The window is opened on the received creature directly, because OpenSurvey() would use the
    // fixture's own one.
    auto survey = CharaSurvey::Open(go);
    Frames(2);
    ASSERT_TRUE(survey && survey->panel);
    EXPECT_FALSE(survey->ampouleToggle);
    EXPECT_EQ(Named("NamePlate")->GetComponent<engine::Button>(), nullptr) << "no renaming";
    EXPECT_EQ(Named("Pencil"), nullptr);
    EXPECT_EQ(TextOf(Named("Name")), "ぽめ");
    EXPECT_EQ(TextOf(Named("ReceivedDate")), "2023/12/20") << "the short date of the language";
}

TEST_F(CharaSurveyTest, RenamingStoresTheNameAndAnEmptyOrDefaultOneClearsIt) {
    auto survey = OpenSurvey();
    const std::string standard = DefaultName();
    ASSERT_FALSE(standard.empty());
    EXPECT_EQ(TextOf(Named("Name")), standard);

    // The plate opens the text window on the current name, ten characters long.
    Tap(Named("NamePlate"));
    Frames(2);
    auto* field = engine::Object::FindObjectOfType<engine::InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), standard);
    EXPECT_EQ(field->characterLimit(), CharaSurvey::MaxNameLength);

    // The name is applied directly from here on, without typing into the field.
    survey->ApplyName("ももこ");
    EXPECT_EQ(TextOf(Named("Name")), "ももこ");
    EXPECT_EQ(Save()->GetCharaName(key)->text(), "ももこ");

    for (const std::string& clearing : {std::string(), standard}) {
        // A given name is stored first in each round, so the clearing call has something to
        // remove.
        survey->ApplyName("ももこ");
        survey->ApplyName(clearing);
        EXPECT_EQ(TextOf(Named("Name")), standard) << "'" << clearing << "'";
        // The name follows the language again.
        Settings::SetLanguage(LanguageCode::en_us);
        EXPECT_NE(Save()->GetCharaName(key)->text(), "ももこ");
        // The default name was read in Japanese, so the language goes back before the next round
        // compares against it.
        Settings::SetLanguage(LanguageCode::ja);
    }

    // ApplyName shortens the name before it is stored: of these 11 letters the last is lost.
    survey->ApplyName("abcdefghijk");
    EXPECT_EQ(Save()->GetCharaName(key)->text(), "abcdefghij");
}

TEST_F(CharaSurveyTest, TheChoiceShowsEveryAmpouleWithItsCountAndTheRemainingTime) {
    const engine::DateTime now = TimeUtil::GetCurrentTime();
    // This makes 93784.2 seconds, or 26:03:04.2. The countdown shows 26:03:05, so a part of a
    // second counts as a whole one.
    const engine::TimeSpan left = engine::TimeSpan::FromSeconds(((26 * 60) + 3) * 60 + 4.2);
    Growing()->SetTime(now + left, engine::TimeSpan::FromHours(30));
    const std::vector<const ItemOds*> rows =
        ItemOds::GetDataList([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeAmpoule; });
    ASSERT_EQ(rows.size(), 2u);
    // Only the first kind is stocked. The second must still be listed, with ×0 and a button that
    // cannot be pressed.
    Save()->AddItem(rows[0]->ItemId(), 3, false);

    CharaSurvey::ChoiceAmpoule(Growing(), [](const ItemOds&) {});
    Frames(1);
    EXPECT_EQ(TextOf(Named("Countdown")), "26:03:05");
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* button = Named("Ampoule" + std::to_string(i));
        ASSERT_NE(button, nullptr);
        // Two buttons in steps of 120 stand at -60 and 60, as AmpouleButtonX gives for a count of
        // two.
        EXPECT_FLOAT_EQ(Rect(button)->anchoredPosition().x, i == 0 ? -60.0f : 60.0f);
        EXPECT_FLOAT_EQ(Rect(button)->anchoredPosition().y, -60.0f);
        EXPECT_EQ(TextOf(Named("Count", button)), i == 0 ? "×3" : "×0");
        EXPECT_EQ(button->GetComponent<engine::Button>()->interactable(), i == 0);
    }
}

TEST_F(CharaSurveyTest, AClockSetBackShowsTheRollbackWarningOverTheChoice) {
    // The first choice is made with the clock in order and shows that the warning is absent
    // without a cause.
    CharaSurvey::ChoiceAmpoule(Growing(), [](const ItemOds&) {});
    Frames(1);
    EXPECT_FALSE(ShowsText("時計が戻っています"));
    engine::Object::Destroy(Named("CloseButton"));

    // A last save two hours ahead of the present looks the same as a clock that was set back by
    // two hours.
    Save()->SetLastSaveTime(TimeUtil::GetCurrentTime() + engine::TimeSpan::FromHours(2), false);
    CharaSurvey::ChoiceAmpoule(Growing(), [](const ItemOds&) {});
    Frames(1);
    EXPECT_TRUE(Named("Countdown")) << "the choice is still offered";
    EXPECT_TRUE(ShowsText("時計が戻っています"));
}

TEST_F(CharaSurveyTest, ABloomWhileOpenRebuildsTheLabelAndClosesTheChoice) {
    auto survey = OpenSurvey();
    // Selection and label are set by hand in place of a tap on the hole.
    survey->selectingFlower = Growing();
    survey->CreateName(Growing(), 0.0f, 80.0f);
    Frames(1);
    ASSERT_TRUE(survey->flowerName);
    EXPECT_TRUE(Named("AmpouleButton", survey->flowerName.get()));
    CharaSurvey::ChoiceAmpoule(Growing(), [](const ItemOds&) {});
    Frames(1);
    ASSERT_TRUE(Named("Countdown"));

    // time() is what remains until the bloom, so one second more carries the plant past it. The
    // frames that follow let the plant and the window react.
    clock->Advance(Growing()->time() + engine::TimeSpan::FromSeconds(1));
    Frames(5);
    EXPECT_EQ(Growing()->growthState(), FlowerState::Flower);
    ASSERT_TRUE(survey->flowerName) << "the label is rebuilt";
    // The label of a growing plant carries the ampoule button and that of a bloom the book button,
    // so the swap shows that the label was made anew.
    EXPECT_TRUE(Named("BookButton", survey->flowerName.get()));
    EXPECT_EQ(Named("AmpouleButton", survey->flowerName.get()), nullptr);
    EXPECT_EQ(Named("Countdown"), nullptr) << "the choice closed at the bloom";
    EXPECT_EQ(survey->selectingFlower.get(), Growing());
}

TEST_F(CharaSurveyTest, InAmpouleModeASecondTapOffersAmpoulesAndUsingOneEndsTheMode) {
    const ItemOds* ampoule =
        ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeAmpoule; });
    ASSERT_NE(ampoule, nullptr);
    // Two are given so that one is left after use. The mode then ends because an ampoule was used,
    // not because the stock ran out.
    Save()->AddItem(ampoule->ItemId(), 2, false);
    auto survey = OpenSurvey();
    survey->ampouleToggle->SetIsOn(true);
    Frames(2);
    ASSERT_TRUE(survey->ampouleToggle->isOn()) << "a growing plant and an ampoule keep the mode on";

    engine::GameObject* hole = survey->holesDic[0].second->gameObject();
    Tap(hole);
    Frames(2);
    EXPECT_EQ(Named("Countdown"), nullptr) << "the first tap only selects";
    Tap(hole);
    Frames(2);
    EXPECT_TRUE(Named("Countdown")) << "the second tap opens the choice";

    // The refused use comes first and must leave both the stock and the mode as they were, so the
    // changes checked below belong to the second call.
    survey->UseAmpoule(ampoule, Bloomed());
    EXPECT_EQ(Save()->GetItemCount(ampoule->ItemId()), 2) << "a bloom takes no ampoule";
    EXPECT_TRUE(survey->ampouleToggle->isOn());

    const double before = Growing()->time().TotalSeconds();
    survey->UseAmpoule(ampoule, Growing());
    EXPECT_EQ(Save()->GetItemCount(ampoule->ItemId()), 1);
    EXPECT_FALSE(survey->ampouleToggle->isOn());
    EXPECT_LT(Growing()->time().TotalSeconds(), before) << "brought forward";
}

// The fixture has a growing plant but no ampoules in stock, so the missing ampoules alone must end
// the mode.
TEST_F(CharaSurveyTest, WithoutAmpoulesTheModeSwitchesItselfOff) {
    auto survey = OpenSurvey();
    survey->ampouleToggle->SetIsOn(true);
    Frames(2);
    EXPECT_FALSE(survey->ampouleToggle->isOn());
}

TEST_F(CharaSurveyTest, OnlyAReturnToTheGardenKeepsTheCreatureRemembered) {
    for (const char* name : {"Shop", "Illustration", "Room", "Garden"}) engine::SceneManager::Register(name, {});
    struct Case {
        const char* then;
        bool kept;
    } cases[] = {{"Garden", true}, {"Room", false}};
    for (const Case& c : cases) {
        // Setting the key by hand stands in for an open window. It has to be set before the check
        // starts, and again in each round because the last round may have cleared it.
        CharaSurvey::currentChara(key);
        // The task is not awaited. It runs on while the frames below pass and follows the scene
        // changes from there.
        CharaSurvey::CheckSceneAsync().Forget();
        SceneLoader::LoadScene("Shop", 0.0f, 0.0f);
        // The name and the loading state are both awaited, so the next load does not start while
        // this one is still running.
        ASSERT_TRUE(FramesUntil([] { return SceneLoader::currentSceneName() == "Shop" && !SceneLoader::isLoading(); }));
        EXPECT_TRUE(CharaSurvey::currentChara()) << "still in the shop";
        SceneLoader::LoadScene(c.then, 0.0f, 0.0f);
        ASSERT_TRUE(FramesUntil([&] { return SceneLoader::currentSceneName() == c.then && !SceneLoader::isLoading(); }));
        // The extra frames give the running check time to notice the arrival before its result is
        // read.
        Frames(2);
        EXPECT_EQ(CharaSurvey::currentChara() != nullptr, c.kept) << c.then;
    }
}

}  // namespace
}  // namespace LocalApplication::operatetest
