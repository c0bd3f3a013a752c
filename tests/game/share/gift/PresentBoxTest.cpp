/*
 * Drives the present box from link to creature: a gift is built in memory, turned into a share
 * link, fed back through PresentChecker and then followed through the save, the box window and its
 * dialogs. The tests work on one save that the fixture prepares with a finished tutorial and four
 * fields, under a clock that stands at a fixed instant. Windows and messages are read a few frames
 * after the call or tap that causes them. The helpers act on the newest panel, so a test has to
 * close one window before it looks for the next. Outcomes are checked both on screen and in the
 * save, with creatures matched to their gift by presentId.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Object.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PrefabId.h"
#include "game/core/TimeUtil.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/PresentDataCore.h"
#include "game/data/save/ShareDataCore.h"
#include "game/share/gift/GiftFactory.h"
#include "game/share/gift/PresentBox.h"
#include "game/share/gift/PresentChecker.h"
#include "game/share/gift/PresentContent.h"
#include "game/share/gift/PresentContentPrefab.h"
#include "game/share/gift/SecretConst.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/menu/dialogs/DialogScene.h"
#include "game/menu/dialogs/PanelQueries.h"

namespace LocalApplication::gift_test {
namespace {

using dialog_test::PanelQueries::Localized;
namespace PanelQueries = dialog_test::PanelQueries;

// Links, the save and the clock are set up afresh for each test, so no gift from an earlier test
// can count as already received.
class PresentBoxTest : public dialog_test::DialogScene {
protected:
    void SetUp() override {
        DialogScene::SetUp();
        const engine::DateTime now(2024, 3, 10, 3, 0, 0, engine::DateTimeKind::Utc);
        engine::DeviceClock::SetSource(std::make_shared<engine::ManualClock>(now));
        TimeUtil::SetStartTime(now);
        engine::TemplateRegistry::Register(PrefabId::PresentContent, &PresentContentPrefab::Create);
        // The two blocks are put in place before a test makes its first link, and the same pair
        // serves for writing and reading it. TearDown calls Reset so that they do not carry over.
        SecretConst::Block key{}, iv{};
        key.fill(0x5a);
        iv.fill(0xa5);
        SecretConst::Use(key, iv);
        Save()->SetProgressFlag(SaveDataManager::ProgressId::PresentTutorial, true, false);
        // Fields 0 to 3 give a received creature somewhere to go; the first test expects it in
        // field 0.
        for (int id = 0; id < 4; ++id) Save()->AddField(id, false);
    }
    // The clock goes last, so the scene is still taken down under the fixed time.
    void TearDown() override {
        SecretConst::Reset();
        DialogScene::TearDown();
        engine::DeviceClock::SetSource(nullptr);
    }

    // A gift of the game's first kind with one bloom, sent an hour ago.
    static std::shared_ptr<Save::ShareDataCore> Gift(std::string name = "Momo", int charaId = -1) {
        // The record is filled in completely, bloom included, because it has to pass the checks
        // made on a link. Tests that want a refusal spoil one value of it afterwards.
        auto chara = std::make_shared<Save::PresentDataCore>();
        chara->presentId = engine::Guid::NewGuid();
        // A negative charaId asks for the first kind in the table; any other value is used
        // unchecked, which lets a test ask for a kind such as 9999.
        chara->CharaId = charaId >= 0 ? charaId : HedgehogOds::GetDataIds([](const HedgehogOds& row) { return row.Id() >= 0; }).front();
        chara->Name = std::move(name);
        chara->HolesId = 0;
        auto bloom = std::make_shared<Save::FlowerDataCore>();
        bloom->FlowerId = FlowerVariationOds::Table().front().Id();
        bloom->Length = StemLength(1);
        bloom->GrowthedType = Save::GrowthType::Planted;
        chara->Flowers.TryAdd(0, bloom);
        auto gift = std::make_shared<Save::ShareDataCore>();
        gift->Version = GiftFactory::CurrentVersion;
        gift->Chara = std::move(chara);
        gift->ShareTime = TimeUtil::GetCurrentTime(false).AddHours(-1);
        return gift;
    }
    // CheckUrl is given only what follows the deep link prefix. The prefix is cut by its length
    // and not compared, so the share URL must begin with it.
    static std::string TokenOf(const std::shared_ptr<Save::ShareData>& gift) {
        return PresentChecker::GetShareUrl(gift).substr(GameConst::DeepLinkUrl().size());
    }
    // The extra frames let the panel go and let a window that waits for its end open, as the
    // receive window does after the arrival message.
    void CloseNewest() {
        engine::Object::Destroy(PanelBuilder::NewestPanel());
        Frames(3);
    }
    // A null root or a missing child gives null, so a lookup can be handed on without a check in
    // between.
    static engine::GameObject* Named(engine::GameObject* root, const char* name) {
        engine::Transform* t = root ? root->transform()->Find(name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // Looks through the newest panel and returns the first object of that name, or null. A panel
    // must be open, since the panel itself is not checked.
    static engine::GameObject* InNewest(const char* name) {
        for (auto* t : PanelBuilder::NewestPanel()->GetComponentsInChildren<engine::Transform>())
            if (t->gameObject()->name() == name) return t->gameObject();
        return nullptr;
    }
    // The creatures that came as that gift.
    static int CreaturesOf(const Save::ShareData& gift) {
        // Matching by presentId keeps other creatures of the same kind out of the count. The cast
        // gives null for a record that is not a gift, and such a record is skipped.
        int count = 0;
        for (const auto& [key, record] : Save()->Data()->CharaData) {
            const auto* present = dynamic_cast<const Save::PresentData*>(record.get());
            if (present && present->presentId == gift.Chara->presentId) ++count;
        }
        return count;
    }
    // With the box closed the list is empty. It can hold cells that are no longer shown, so a test
    // that wants the visible ones has to look at activeInHierarchy.
    static std::vector<PresentContent*> Cells() {
        auto* box = PresentBox::instance;
        return box ? box->gameObject()->GetComponentsInChildren<PresentContent>() : std::vector<PresentContent*>{};
    }
};

// The same token is used twice, with the whole way from arrival to placed creature in between, to
// show that one link yields one creature.
TEST_F(PresentBoxTest, AnAcceptedLinkArrivesInTheBoxOpensOnItsDialogAndBecomesOneCreatureOnce) {
    const auto gift = Gift();
    const std::string token = TokenOf(gift);
    ASSERT_TRUE(PresentChecker::CheckUrl(token));
    Frames(2);
    EXPECT_EQ(PanelQueries::Text(), Localized("ぽめりんが届きました"));
    ASSERT_EQ(Save()->GetInBoxPresents().size(), 1u);

    // Unwrapped: the dialog's end leads straight to the receive window.
    CloseNewest();
    engine::GameObject* receive = InNewest("Receive");
    ASSERT_NE(receive, nullptr);
    Tap(receive);
    Frames(2);
    EXPECT_TRUE(Save()->GetInBoxPresents().empty());
    ASSERT_EQ(CreaturesOf(*gift), 1);
    const auto placed = Save()->GetPresentData(Save()->GetFieldChara(0));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->presentId, gift->Chara->presentId);
    // The times can be compared exactly because the clock does not run on between the tap and this
    // line.
    EXPECT_EQ(placed->RecieveTime, TimeUtil::GetCurrentTime(false));
    CloseNewest();

    // The same link again: refused, nothing stored.
    EXPECT_FALSE(PresentChecker::CheckUrl(token));
    // The box was empty before this second try, so the refusal cannot come from finding the gift
    // still waiting there; it has to rest on what was already received.
    Frames(2);
    EXPECT_EQ(PanelQueries::Text(), Localized("このぽめりんは\nすでに受け取り済みです"));
    EXPECT_TRUE(Save()->GetInBoxPresents().empty());
    EXPECT_EQ(CreaturesOf(*gift), 1);
}

// Covers a token that cannot be read, one that reads well but holds a bad value, and one from a
// later version. The first two share a message, the third asks for an update.
TEST_F(PresentBoxTest, RefusedLinksSayWhyAndLeaveTheSaveAlone) {
    auto newer = Gift();
    // 25 has to stay above GiftFactory::CurrentVersion; once the game reaches it, this case needs
    // a higher number.
    newer->Version = 25;
    auto forged = Gift();
    // The link is made in the usual way after the change, so the token is well formed and the
    // refusal has to come from the value inside.
    forged->Chara->HolesId = -5;
    struct Case {
        std::string token;
        const char* message;
    };
    const Case cases[] = {
        {"AAAA", "読み込みに失敗しました"},
        {TokenOf(forged), "読み込みに失敗しました"},
        {TokenOf(newer), "受け取るためには最新版を\nインストールしてください"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(PresentChecker::CheckUrl(c.token));
        Frames(2);
        EXPECT_EQ(PanelQueries::Text(), Localized(c.message));
        // Closed in each round, so the next message is read from its own dialog and not from one
        // left over.
        CloseNewest();
    }
    EXPECT_TRUE(Save()->GetInBoxPresents().empty());
}

// G0 to G10 arrive in that order. The box holds ten, so G0 drops out, G10 stands in front and G1
// at the back.
TEST_F(PresentBoxTest, AnEleventhGiftKeepsTheTenNewest) {
    std::vector<std::shared_ptr<Save::ShareDataCore>> gifts;
    for (int i = 0; i < 11; ++i) {
        // The clock stands still, so the eleven gifts share one ShareTime and their order can only
        // come from their arrival.
        gifts.push_back(Gift("G" + std::to_string(i)));
        ASSERT_TRUE(PresentChecker::CheckUrl(TokenOf(gifts.back())));
    }
    const auto box = Save()->GetInBoxPresents();
    ASSERT_EQ(box.size(), 10u);
    EXPECT_EQ(box.front()->Chara->Name, "G10");
    EXPECT_EQ(box.back()->Chara->Name, "G1");
}

// Three ways to reach one gift twice are tried: a second tap on the cell, the receive button, and
// a direct call after the gift has left the box.
TEST_F(PresentBoxTest, AStaleCellOrASecondWindowOverTheSameGiftOnlyRefreshesTheBox) {
    const auto gift = Gift();
    Save()->AddInBoxPresent(gift, false);
    PresentBox::OpenBox();
    Frames(2);
    ASSERT_EQ(Cells().size(), 1u);
    PresentContent* cell = Cells().front();

    cell->ReceivePresent();
    Frames(2);
    engine::GameObject* receiptPanel = PanelBuilder::NewestPanel();
    cell->ReceivePresent();  // a second tap before the first window closes
    Frames(2);
    // The same panel on top shows that the second tap did not open another window over the first.
    EXPECT_EQ(PanelBuilder::NewestPanel(), receiptPanel);

    // Taken before the gift is received, this is the base for both later checks: one less after
    // the receipt, and still one less after the stale attempt.
    const int remaining = Save()->GetRemainingPresent();
    Tap(InNewest("Receive"));
    Frames(2);
    EXPECT_EQ(CreaturesOf(*gift), 1);
    EXPECT_EQ(Save()->GetRemainingPresent(), remaining - 1);
    CloseNewest();

    // The cell's gift is gone: no window, no charge, one creature.
    engine::GameObject* before = PanelBuilder::NewestPanel();
    // Stands in for a window or cell that still holds the gift after it was received. The box
    // stays open beneath, so an unchanged newest panel means that nothing opened.
    PresentChecker::RecievePresent(gift, nullptr);
    Frames(2);
    EXPECT_EQ(PanelBuilder::NewestPanel(), before);
    EXPECT_EQ(Save()->GetRemainingPresent(), remaining - 1);
    EXPECT_EQ(CreaturesOf(*gift), 1);
}

TEST_F(PresentBoxTest, TheBoxListsGiftsNewestFirstWithNamesAsTypedAndToleratesUnknownKinds) {
    Save()->AddInBoxPresent(Gift("<color=#ff0000>Red</color>"), false);
    // 9999 is meant to be missing from the kind table. Added last, this gift comes first in the
    // box, so cells[0] is Ghost and cells[1] is Red.
    Save()->AddInBoxPresent(Gift("Ghost", 9999), false);
    engine::RectTransform* window = PresentBox::OpenBox();
    ASSERT_NE(window, nullptr);
    Frames(30);  // the window's opening
    EXPECT_VEC2_EQ(window->sizeDelta(), engine::Vector2(630, 750));
    // Opening an open box gives back the same window instead of a second one.
    EXPECT_EQ(PresentBox::OpenBox(), window);
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 2u);

    // An icon counts only when it is switched on and has a sprite. The names come back as a whole
    // list, so one icon too many fails the comparison as well as a wrong one.
    auto activeIcons = [](PresentContent* cell) {
        std::vector<std::string> names;
        for (const auto& image : cell->iconImages)
            if (image && image->gameObject()->activeSelf() && image->sprite()) names.push_back(image->sprite()->name());
        return names;
    };
    EXPECT_EQ(cells[0]->nameText->text(), "Ghost");
    EXPECT_TRUE(activeIcons(cells[0]).empty());
    EXPECT_EQ(cells[1]->nameText->text(), "<color=#ff0000>Red</color>");
    // With rich text off, the tags in the name appear as letters and do not colour it.
    EXPECT_FALSE(cells[1]->nameText->supportRichText());
    char expected[16];
    // The id is padded to two digits, so kind 3 gives icon03. Sixteen chars hold the prefix, the
    // longest int and the closing zero.
    std::snprintf(expected, sizeof expected, "icon%02d", cells[1]->key->Chara->CharaId);
    EXPECT_EQ(activeIcons(cells[1]), std::vector<std::string>{expected});
    EXPECT_EQ(cells[1]->dateText->text(), GiftFactory::DateString(*cells[1]->key));

    // Deleting asks first, then the cell goes at once.
    engine::Canvas::ForceUpdateCanvases();
    // The first cell is Ghost, so Red must be the gift left in the save. The canvases are updated
    // beforehand because the tap goes by where the button lies.
    Tap(Named(cells[0]->gameObject(), "DeleteButton"));
    Frames(2);
    EXPECT_EQ(PanelQueries::Text(), Localized("本当にさくじょしますか?"));
    Tap(PanelQueries::Button("check"));
    Frames(3);
    ASSERT_EQ(Save()->GetInBoxPresents().size(), 1u);
    EXPECT_EQ(Save()->GetInBoxPresents().front()->Chara->Name, "<color=#ff0000>Red</color>");
    int shown = 0;
    // Counts visible cells only, because the cell of the deleted gift may still be among the
    // children.
    for (PresentContent* cell : Cells()) shown += cell->gameObject()->activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(shown, 1);

    CloseNewest();
    // The box clears its instance when its panel is destroyed; a stale pointer here would make the
    // next OpenBox hand back a dead window.
    EXPECT_EQ(PresentBox::instance, nullptr);
}

}  // namespace
}  // namespace LocalApplication::gift_test
