// The picture book's grid cell: which icon and name it shows for a met
// creature kind, a flower kind and an entry not yet met, the part icons of
// the player's re-coloured creature (empty parts left out), the new mark,
// and what a tap does.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DetailContentWorld.h"
#include "engine/ui/Image.h"
#include "game/care/book/SelectIllustrationContent.h"
#include "game/care/book/SelectIllustrationContentPrefab.h"
#include "game/core/ResourceManager.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/MasterSprite.h"

namespace LocalApplication::book_test {
namespace {

// Builds grid cells from the prefab and reads back what they show. The cell class keeps its tap
// action and its creature-or-flower flag in static members, so a test sets these first, then makes
// a cell with Cell, then looks at its images, its button and its text.
class SelectIllustrationContentTest : public DetailContentWorld {
protected:
    // The environment hook and the two static members outlive a test. They are put back before the
    // base takes the world down. The action matters most: the tap test's lambda refers to a local
    // vector that is gone once the test body returns.
    void TearDown() override {
        MasterEnvironment::Reset();
        SelectIllustrationContent::clickAction = nullptr;
        SelectIllustrationContent::isHedgehogOds = false;
        DetailContentWorld::TearDown();
    }
    // Passes the entry straight to Init. A null entry is how a test asks for the cell of something
    // not yet met.
    static SelectIllustrationContent* Cell(const IIllustrationOds* entry) {
        auto* cell = Make<SelectIllustrationContent>(&SelectIllustrationContentPrefab::Create);
        cell->Init(entry);
        return cell;
    }
    // The sprite names of the icon images on show, in order.
    static std::vector<std::string> Icons(const SelectIllustrationContent* cell) {
        std::vector<std::string> names;
        for (const auto& image : cell->iconImages) {
            // Images that are absent or switched off are skipped, but an active image without a
            // sprite adds an empty name. It then shows up as a mismatch instead of dropping out of
            // the list unnoticed.
            if (image && image->gameObject()->activeSelf()) names.push_back(image->sprite() ? image->sprite()->name() : "");
        }
        return names;
    }
    static SaveDataManager& Save() { return *SaveDataManager::Instance(); }
};

TEST_F(SelectIllustrationContentTest, IconNamesGiveTheKindAtLeastTwoDigits) {
    // Two digits are the least, not a fixed width: 1 is padded to "icon01", while 105 keeps its
    // three digits.
    const std::pair<int, const char*> cases[] = {{0, "icon00"}, {1, "icon01"}, {12, "icon12"}, {105, "icon105"}};
    for (auto [id, name] : cases) EXPECT_EQ(HedgehogOds::IconSpriteName(id), name) << id;
}

TEST_F(SelectIllustrationContentTest, ACellShowsItsEntryOrThePlaceholder) {
    const HedgehogOds* chara = HedgehogOds::GetData(1);
    const FlowerKindOds* flower = FlowerKindOds::GetData(1000);
    // A missing table row would pass null on as the entry, and the first two cases would then test
    // the placeholder instead.
    ASSERT_TRUE(chara && flower);
    // As the game answers it: the kind's atlas has the icon.
    MasterEnvironment::hasSprite = [](std::string_view atlas, std::string_view sprite) {
        // The hook receives string views and GetSprite is given strings, hence the two copies. A
        // sprite counts as present when the lookup returns something.
        return ResourceManager::GetSprite(std::string(atlas), std::string(sprite)) != nullptr;
    };
    // The kind in its book colour, as the flower list shows it.
    const std::optional<SpriteName> flowerIcon = flower->GetIcon();
    ASSERT_TRUE(flowerIcon.has_value());
    // The expected name comes from the sprite itself, so the flower case follows the table instead
    // of a name written out here.
    const auto flowerSprite = MasterSprite(*flowerIcon);
    ASSERT_NE(flowerSprite, nullptr);
    struct Case {
        const char* what;
        bool creatureTab;
        const IIllustrationOds* entry;
        // Names of the visible icons in order, compared as a whole list, so one icon too many
        // fails as well.
        std::vector<std::string> icons;
        bool tappable;
    };
    // The two unmet cases both have a null entry and differ only in the tab flag, so the flag
    // alone has to decide which placeholder appears.
    const Case cases[] = {
        {"a creature kind", true, chara, {"icon01"}, true},
        {"a flower kind", false, flower, {flowerSprite->name()}, true},
        {"an unmet creature", true, nullptr, {SelectIllustrationContent::CharaPlaceholderSprite}, false},
        {"an unmet flower", false, nullptr, {SelectIllustrationContent::FlowerPlaceholderSprite}, false},
    };
    for (const Case& c : cases) {
        // Must be set before the cell is made, since Cell runs Init at once.
        SelectIllustrationContent::isHedgehogOds = c.creatureTab;
        SelectIllustrationContent* cell = Cell(c.entry);
        EXPECT_EQ(Icons(cell), c.icons) << c.what;
        EXPECT_EQ(cell->button->interactable(), c.tappable) << c.what;
        EXPECT_FALSE(cell->photoImage->gameObject()->activeSelf()) << c.what;
        if (!c.entry) EXPECT_EQ(Shown(cell->text), "?") << c.what;
        const auto* icon = RectOf(cell->iconImages[0].get());
        const engine::Vector2 box = SelectIllustrationContent::iconSize();
        // Only an upper limit: an icon may be smaller than the box in either direction. The 0.01
        // leaves room for float rounding.
        EXPECT_LE(icon->sizeDelta().x, box.x + 0.01f) << c.what;
        EXPECT_LE(icon->sizeDelta().y, box.y + 0.01f) << c.what;
    }
}

TEST_F(SelectIllustrationContentTest, TheReColouredCreatureShowsItsPartsWithoutTheEmptyOnes) {
    // Two ordinary icons serve as parts. Their names differ, so the check below also sees their
    // order.
    auto body = ResourceManager::GetSprite("icon00");
    auto eyes = ResourceManager::GetSprite("icon01");
    ASSERT_TRUE(body && eyes);
    CareServices::mixPatternIcons = [body, eyes] {
        // Five parts with the second, fourth and fifth empty. Only the first and third may appear,
        // closed up and in the same order: "icon00", "icon01".
        return std::vector<std::shared_ptr<engine::Sprite>>{body, nullptr, eyes, nullptr, nullptr};
    };
    SelectIllustrationContent::isHedgehogOds = true;
    SelectIllustrationContent* cell = Cell(HedgehogOds::GetData(HedgehogOds::MixCharaId));
    EXPECT_EQ(Icons(cell), (std::vector<std::string>{"icon00", "icon01"}));
}

TEST_F(SelectIllustrationContentTest, ATapOnAKnownCellRunsTheActionAndHidesTheNewMark) {
    const HedgehogOds* chara = HedgehogOds::GetData(2);
    Save().AddComeCount(2, false);
    // Confirms the starting point. If the kind were not new in the save, the checks on the mark
    // would prove nothing.
    ASSERT_TRUE(Save().IsNewCollection(chara));
    std::vector<const IIllustrationOds*> tapped;
    SelectIllustrationContent::clickAction = [&tapped](const IIllustrationOds* entry) { tapped.push_back(entry); };
    SelectIllustrationContent::isHedgehogOds = true;

    SelectIllustrationContent* known = Cell(chara);
    EXPECT_TRUE(known->newImage->gameObject()->activeSelf());
    // Called directly on the cell, so no screen position or input frame is involved.
    known->ShowDetail();
    EXPECT_EQ(tapped, (std::vector<const IIllustrationOds*>{chara}));
    EXPECT_FALSE(known->newImage->gameObject()->activeSelf());
    EXPECT_TRUE(Save().IsNewCollection(chara)) << "only the card on screen clears the record";

    SelectIllustrationContent* unknown = Cell(nullptr);
    unknown->ShowDetail();
    // The one entry is from the known cell's tap above, so a size of 1 means that this second call
    // added nothing.
    EXPECT_EQ(tapped.size(), 1u) << "a \"?\" cell does nothing";
}

}  // namespace
}  // namespace LocalApplication::book_test
