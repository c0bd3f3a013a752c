// Our own content: it passes the validator, the built assets load, and
// broken copies of it are refused with a message that names the row.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "MasterTablesFixture.h"
#include "engine/render/Font.h"
#include "engine/render/TextGenerator.h"
#include "game/core/GameConst.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/Localizer.h"
#include "game/core/LocalizeOds.h"
#include "game/data/master/FlowerRarity.h"
#include "game/data/master/MatchingTable.h"
#include "game/data/master/OdsTables.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/menu/dialogs/TutorialWindow.h"

namespace LocalApplication {
namespace {

using Testing::Joined;
using nlohmann::json;

// Reads the content from the source tree rather than from the build folder, so the validator tests
// judge the JSON files as they are written. The caller gets its own json value and may change it
// freely.
json ContentSources() {
    std::vector<std::string> errors;
    auto sources = GameDataCompiler::ReadSources(std::string(POMELIN_SOURCE_DIR) + "/content/gamedata", errors);
    // The streamed message is evaluated only when the expectation fails, so errors.front() is not
    // called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return sources;
}

// Finds a row by its id, not by its place in the table: hedgehog id 3, for example, stands at
// position 4 because that table starts at id -1. The reference points into the table, so a write
// through it changes the caller's copy. It holds only until rows are added to or erased from that
// array. A missing id throws, which ends the running test as a failure instead of leaving the
// content unbroken.
json& RowWithId(json& table, int id) {
    // The loop variable has to be a reference, since a copy would be gone once the function
    // returns.
    for (auto& row : table) {
        if (row["id"] == id) return row;
    }
    throw std::runtime_error("no row " + std::to_string(id));
}

// Removes the first row with this id and leaves at once, so the shifted positions after the erase
// do not matter to the loop. An id that is not there throws, as in RowWithId.
void EraseRowWithId(json& table, int id) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i]["id"] == id) return table.erase(i);
    }
    throw std::runtime_error("no row " + std::to_string(id));
}

// Looks a layout up by its "index" field, which is what the hole weights and the tutorial refer
// to, and not by its place in the array. The reference leads into sources, so edits to its poses
// and groups reach the copy under test.
json& HoleLayout(json& sources, int index) {
    for (auto& layout : sources["HolesData"]["layouts"]) {
        if (layout["index"] == index) return layout;
    }
    throw std::runtime_error("no hole layout " + std::to_string(index));
}

class ContentTest : public Testing::MasterTablesTest {};

TEST_F(ContentTest, OurContentPassesTheValidator) {
    std::vector<std::string> errors;
    const auto assets = GameDataCompiler::Compile(ContentSources(), errors);
    EXPECT_TRUE(assets.has_value()) << Joined(errors);
    // A successful compile is not enough: this flower name must also occur literally in the
    // compiled texts, so texts that were dropped or written in escaped form would fail here.
    EXPECT_NE(assets->texts.find("よつばのクローバー"), std::string::npos);
}

// Goes through the accessors that the game code uses instead of the JSON sources, so it covers
// loading and the links between tables, where the validator test covers only the content.
TEST_F(ContentTest, BuiltAssetsLoadFromTheBuildFolder) {
    // This first lookup is fatal: if the tables did not load, the later lines would only repeat
    // the failure or follow null pointers. The load error is printed as the cause.
    ASSERT_NE(FlowerKindOds::GetData(FlowerKindOds::WeedId), nullptr) << OdsScriptableObject::LoadError();
    for (int id : {FlowerKindOds::ThreeLeafCloverId, FlowerKindOds::FourLeafCloverId, FlowerKindOds::MivijarashiId}) {
        EXPECT_NE(FlowerKindOds::GetData(id), nullptr) << id;
    }
    // Follows the link from a variation to its kind and on to the kind's type, so a broken
    // reference between the two tables shows up as well as a wrong type.
    EXPECT_EQ(FlowerVariationOds::Weed()->Kind()->Type(), FlowerType(FlowerType::Weed));
    EXPECT_NE(HedgehogOds::GetData(HedgehogOds::ManzokuId), nullptr);
    EXPECT_NE(MatchingTable::instance(), nullptr);
    EXPECT_FALSE(MatchingTable::GetPairs(FlowerColor::Red(), FlowerColor::Blue()).empty());
    // Twelve is the upper end of the 1..12 holes a layout may have, so this asks for the last of
    // the rarity arrays.
    EXPECT_FALSE(FlowerRarity::GetRarityWeights(12).empty());
    // Every seed's item id leads back to it.
    for (const auto& seed : SeedOds::Table()) EXPECT_EQ(ItemOds::GetItemData(seed.ItemId()), &seed);
}

// The room and withered-flower tutorials show these pages, each with its text.
TEST_F(ContentTest, TutorialPagesOfTheRoomsAndTheWitheredFlowersAreWritten) {
    // Each number is the first id of a run of three pages, so the loops visit 110 to 112, 630 to
    // 632 and 740 to 742, nine pages in all.
    for (int first : {110, 630, 740}) {
        for (int id = first; id < first + 3; ++id) {
            const auto* page = TutorialOds::GetData(id);
            // Fatal because the next lines read through the pointer. The first missing page
            // therefore ends the test, and later pages are not looked at.
            ASSERT_NE(page, nullptr) << id;
            EXPECT_NE(page->Text(), LocalizationHash::Empty()) << id;
            EXPECT_GE(page->WindowSize().x, 400) << id;
        }
    }
}

// Takes a path relative to the source folder. A file that cannot be opened leaves the text empty,
// and parsing an empty text throws, so a wrong path fails the test rather than giving an empty
// table.
json ReadJson(const std::string& path) {
    std::ifstream in(std::string(POMELIN_SOURCE_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

// A tutorial window holds its text in every language: the text wrapped at
// the window's width (the font and size of a tutorial window) stays within
// the room the window leaves it beside its picture and button. The table
// must be loaded (LoadLocalizeSource).
void ExpectTutorialTextFits(int id, float top, float bottom) {
    // Static, so the file is read and parsed on the first call only; the tests call this function
    // once for each page id.
    static const json rows = ReadJson("content/gamedata/tutorials.json");
    static const float pictureHeight =
        ReadJson("content/art/sprites.json")["atlases"]["Help"]["size"][1].get<float>();
    const auto row = std::find_if(rows.begin(), rows.end(), [id](const json& r) { return r["id"] == id; });
    // A fatal assertion in a helper returns from the helper alone. The missing row is not
    // dereferenced below, and the caller goes on with its next id.
    ASSERT_NE(row, rows.end()) << "no tutorial row " << id;
    const float width = (*row)["windowSize"][0].get<float>() - 2 * TutorialWindow::kTextSide;
    // Top and bottom are positive distances taken off the window's height: a window 500 high with
    // 140 above and 160 below would leave 200 for the text.
    float room = (*row)["windowSize"][1].get<float>() - top - bottom;
    // A negative image number means a page without a picture. Otherwise the picture's height and
    // the gap beside it come off the room too.
    if ((*row)["helpImageNumber"].get<int>() >= 0) room -= pictureHeight + TutorialWindow::kSequence.pictureGap;
    for (LanguageCode language : GameConst::SupportedLanguages) {
        // Localizer::Get reports through this variable which column the text came from. It is
        // declared anew for each language, so an answer for one language cannot hide a missing
        // text in the next.
        LocalizationSheetX column = LocalizationSheetX::unknown;
        std::string text = Localizer::Get((*row)["textText"].get<std::string>(), language, column);
        ASSERT_NE(column, LocalizationSheetX::unknown) << "row " << id << " has no text";
        // The sheet's texts may spell a line break as the two characters backslash and n. Each
        // becomes a real newline, since otherwise the lines would be measured as one and the
        // height would come out wrong. Every replacement removes one match, so the loop ends when
        // none is left.
        for (std::size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
        engine::TextGenerationSettings settings;
        // The font follows the column that supplied the text, not the language that was asked for.
        // If another language is answered from the ja column, its text is measured in the game
        // font.
        settings.font = column == LocalizationSheetX::ja ? engine::Font::gameFont() : engine::Font::builtinFont();
        settings.fontSize = 28;
        settings.lineSpacing = 1.2f;
        settings.generationExtents = engine::Vector2(width, room);
        engine::TextGenerator generator;
        // A text exactly as high as the room still fits. The check is not fatal, so one run
        // reports every language in which this page is too long.
        EXPECT_LE(generator.GetPreferredHeight(text, settings), room)
            << "row " << id << " in " << LanguageCodeExtension::ToLanguageName(language) << ": " << text;
    }
}

// Turns the localize file back into bytes and passes them through LocalizeOds::Decode, then
// installs the result as the shared table that Localizer reads. A test that calls this puts the
// source back with ResetAssetSource at its end.
void LoadLocalizeSource() {
    const std::string table = ReadJson("content/localize/localize.json").dump();
    std::string error;
    // The bytes are handed over as a pointer and a length into the local string, which therefore
    // has to stay alive during the decoding.
    LocalizeOds::SetTable(LocalizeOds::Decode({reinterpret_cast<const std::uint8_t*>(table.data()), table.size()}, error));
    ASSERT_EQ(error, "");
}

TEST_F(ContentTest, OpeningTutorialTextsFitTheirWindowsInEveryLanguage) {
    LoadLocalizeSource();
    std::vector<int> ids;
    // These functions each give a list of ids, while the ones in the next loop give a single id,
    // so the two groups are gathered separately into one vector.
    for (const auto& list : {TutorialIds::InitMessage(), TutorialIds::ComeMixMessage(), TutorialIds::FirstSeedBasketMessage(),
                             TutorialIds::FirstCutMessage(), TutorialIds::AllCuttedMessage(),
                             TutorialIds::MoveToShopMessage(), TutorialIds::EndTutorialMessage(),
                             TutorialIds::AttentionMessage(), TutorialIds::MoveToRoomTutorial()}) {
        ids.insert(ids.end(), list.begin(), list.end());
    }
    for (int id : {TutorialIds::SelectedMixMessage(), TutorialIds::FirstSowMessage(), TutorialIds::EntryMessage(),
                   TutorialIds::WeedMessage(), TutorialIds::FirstSellMessage(), TutorialIds::AllSellMessage(),
                   TutorialIds::BuyMessage(), TutorialIds::MoveToGardenMessage(), TutorialIds::SowSmallSeedMessage()}) {
        ids.push_back(id);
    }
    // kTextTop is negated because the helper expects the top margin as a distance to subtract from
    // the height.
    for (int id : ids) ExpectTutorialTextFits(id, -TutorialWindow::kTextTop, TutorialWindow::kTextBottom);
    // The pattern question leaves the sample's look above its text.
    ExpectTutorialTextFits(TutorialIds::CheckSelectMixMessage(), 140.0f, 160.0f);
    // The localize table is shared state, so it is dropped here to keep it from reaching the tests
    // that run afterwards.
    LocalizeOds::ResetAssetSource();
}

// The lessons of the album, its favourites and labels, and the camera; a
// page sized for a picture has that picture drawn.
TEST_F(ContentTest, PhotoTutorialTextsFitTheirWindowsInEveryLanguage) {
    LoadLocalizeSource();
    // This is the list of sprite names in the Help atlas. It comes from the art description, so
    // the test ties the tutorial rows to the pictures that are really listed there.
    const json pictures = ReadJson("content/art/sprites.json")["atlases"]["Help"]["sprites"];
    for (const auto& list : {TutorialIds::AlbumSceneTutorial(), TutorialIds::CharaAlbumTutorial(),
                             TutorialIds::MedalIconTutorial(), TutorialIds::BestShotTutorial(),
                             TutorialIds::BestAlbumTutorial(), TutorialIds::CameraTutorial()}) {
        for (int id : list) {
            ExpectTutorialTextFits(id, -TutorialWindow::kTextTop, TutorialWindow::kTextBottom);
            // The text check above reads the content file, whereas this row comes from the loaded
            // master table; a page has to be present in both.
            const auto* page = TutorialOds::GetData(id);
            ASSERT_NE(page, nullptr) << id;
            // A page without a picture has only its text to check.
            if (page->HelpImageNumber() < 0) continue;
            // The sprite name is built from the group and the image number: group 3 with image 1
            // gives "help_3_1".
            const std::string name =
                "help_" + std::to_string(page->HelpGroup()) + "_" + std::to_string(page->HelpImageNumber());
            EXPECT_NE(std::find(pictures.begin(), pictures.end(), name), pictures.end()) << id << ": " << name;
        }
    }
    LocalizeOds::ResetAssetSource();
}

// Each case breaks one thing in a fresh copy of the valid content. Compile must then return no
// value, and its errors must contain the case's message. To add a case, keep the rest of the copy
// valid, so that the refusal comes from the rule being tested.
TEST_F(ContentTest, BrokenCopiesAreRefusedNamingTheRow) {
    // The first member only labels a failure, the second makes the damage, and the third is the
    // part of the error text to look for.
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        const char* message;
    };
    // In the messages, "row" is the position counted from zero and "id" is the row's own id. The
    // cases index some tables by position, so inserting or reordering content rows can change both
    // what a case breaks and the position it expects. Swapping seeds 3 and 4, for example, leaves
    // id 3 at position 4, and that is the row named as out of order.
    const Case cases[] = {
        {"rows out of id order", [](json& s) { std::swap(s["seed"][3], s["seed"][4]); }, "seed row 4 (id 3)"},
        {"the weed removed",
         [](json& s) {
             auto& kinds = s["kind"];
             for (std::size_t i = 0; i < kinds.size(); ++i) {
                 // There is no break after the erase. The loop reads the size again on each pass,
                 // and ids are not repeated in valid content, so at most one row goes.
                 if (kinds[i]["id"] == 1100) kinds.erase(i);
             }
         },
         "fixed row 1100"},
        {"two variations of one colour", [](json& s) { s["variation"][1]["color"] = s["variation"][0]["color"]; },
         "kind row 0 (id 1000): two variations of colour"},
        {"a kind without variation",
         [](json& s) { s["kind"].push_back({{"id", 1200}, {"nameText", "なし"}, {"rarity", 1}, {"size", 1}}); },
         "kind row 20 (id 1200): no variation"},
        {"a hole layout that does not exist",
         [](json& s) {
             json weights = json::array();
             // The loop runs up to and including the number of layouts, which makes one weight too
             // many: 34 layouts have indices 0 to 33, and the 35 weights reach index 34.
             for (std::size_t id = 0; id <= s["HolesData"]["layouts"].size(); ++id) weights.push_back(0);
             // The surplus entry gets the only positive weight. The sum is then 1, so the rule
             // about a positive sum is met and the missing layout is what gets reported.
             weights.back() = 1;
             RowWithId(s["hedgehog"], 3)["holeWeights"] = weights;
         },
         "hedgehog row 4 (id 3): holeWeights index 34 has no hole layout"},
        {"hole weights without a positive sum",
         [](json& s) { RowWithId(s["hedgehog"], 0)["holeWeights"] = json::array({0, -1}); },
         "hedgehog row 1 (id 0): holeWeights sum"},
        {"a special colour without a row", [](json& s) { s["variation"][0]["color"] = "sp9"; },
         "variation row 0 (id 1): color names a colour that does not exist"},
        {"a crossing that gives a colour without a row",
         [](json& s) { s["MatchingTable"]["pairs"][1]["color"] = "sp200"; },
         "MatchingTable: pairs[1].color names a colour that does not exist"},
        {"eleven rarity arrays", [](json& s) { s["FlowerRarity"].erase("twelve"); }, "FlowerRarity: no column \"twelve\""},
        {"a support number past 64 bits", [](json& s) { s["SupportSetting"]["supportIdLength"] = 13; },
         "SupportSetting"},
        {"a seed id in the background range", [](json& s) { s["seed"].push_back({{"id", 1000}}); },
         "seed row 9 (id 1000): item id 2000"},
        {"a tool id in the seed range", [](json& s) { s["item"].push_back({{"id", 99}, {"itemId", 1000}}); },
         "item row 12 (id 99): item id 1000"},
        {"a column of the wrong form", [](json& s) { s["goods"][2]["silver"] = "free"; },
         "goods row 2 (id 3): column \"silver\""},
        {"a text that is not a string", [](json& s) { s["help"][0]["textText"] = 5; }, "help row 0 (id 1)"},
        {"an unknown colour name", [](json& s) { s["variation"][2]["color"] = "teal"; }, "variation row 2 (id 3)"},
        {"a tool neither held from the start nor sold", [](json& s) { s["item"][0]["silver"] = 0; },
         "item row 0 (id 1): neither a default item"},
        {"a consumable without a price",
         [](json& s) {
             // Both prices are taken away, silver here and gold on the next line, so that the item
             // is sold for neither.
             RowWithId(s["item"], 4)["silver"] = 0;
             RowWithId(s["item"], 4)["gold"] = -1;
         },
         "item row 3 (id 4): neither a default item"},
        {"a misspelt column", [](json& s) { s["goods"][0]["slver"] = 5; }, "goods row 0 (id 1): no column \"slver\""},
        {"a goods that stands nowhere", [](json& s) { s["goods"][0]["location"] = 0; },
         "goods row 0 (id 1): location is no set of wall 1, floor 2 and table 4"},
        {"a goods for a kind of place there is not", [](json& s) { s["goods"][1]["location"] = 8 | 2; },
         "goods row 1 (id 2): location is no set"},
        {"a misspelt column of a nested record",
         [](json& s) { RowWithId(s["kind"], 1000)["lotteryData"][0]["seed"] = 1; },
         "kind row 0 (id 1000): column \"lotteryData\" element 0: no column \"seed\""},
        {"a misspelt column of a hole layout", [](json& s) { s["HolesData"]["layouts"][2]["hole"] = 4; },
         "HolesData: column \"layouts\" element 2: no column \"hole\""},
        {"hole layouts that are no object", [](json& s) { s["HolesData"] = json::array(); },
         "HolesData: the file must hold an object of columns"},
        {"two hole layouts with one index", [](json& s) { s["HolesData"]["layouts"][1]["index"] = 0; },
         "HolesData layout 1 (index 0): a second layout with this index"},
        {"a back without holes", [](json& s) { s["HolesData"]["layouts"][2]["poses"] = json::array(); },
         "HolesData layout 2 (index 2): 0 holes, not 1..12"},
        {"a point without its y", [](json& s) { s["HolesData"]["layouts"][2]["poses"][1] = {0.5}; },
         "HolesData layout 2 (index 2): pose 1 is no point [x, y]"},
        {"a group of one hole", [](json& s) { s["HolesData"]["layouts"][1]["multis"][0]["holes"] = {0}; },
         "HolesData layout 1 (index 1): multi 0 covers 1 holes, not 2..4"},
        {"a group past the last hole", [](json& s) { s["HolesData"]["layouts"][1]["multis"][0]["holes"] = {3, 4}; },
         "HolesData layout 1 (index 1): multi 0 names hole 4, which the layout does not have"},
        {"a group naming a hole twice", [](json& s) { s["HolesData"]["layouts"][1]["multis"][0]["holes"] = {2, 2}; },
         "multi 0 names hole 2 twice"},
        {"a group without a centre", [](json& s) { s["HolesData"]["layouts"][1]["multis"][0]["center"] = json::array(); },
         "multi 0: the center is no point [x, y]"},
        {"no layout for the tutorial", [](json& s) { s["HolesData"]["layouts"].erase(33); },
         "HolesData: no layout 33, which the opening tutorial gives"},
        {"a garden part sold in an event without a row", [](json& s) { s["gardenParts"][0]["eventId"] = 99; },
         "gardenParts row 0 (id 0): eventId names no event row"},
        {"a season past winter", [](json& s) { s["seed"][0]["season"] = 7; }, "seed row 0 (id 0): season is no season"},
        {"a seed that only an event kind grows",
         [](json& s) {
             for (auto& entry : RowWithId(s["kind"], 1100)["lotteryData"]) {
                 // Weight 0 takes kind 1100 out of what seed 7 can grow while the entry itself
                 // stays in place. The kinds still left to the seed are not all-year, non-event
                 // and unbloomed, so the error falls on seed 7.
                 if (entry["seedId"] == 7) entry["weight"] = 0;
             }
         },
         "seed row 7 (id 7): grows no all-year, non-event, unbloomed kind"},
        {"a seed whose one plain kind comes in bloom", [](json& s) { RowWithId(s["kind"], 1100)["isBloom"] = true; },
         "seed row 6 (id 6): grows no all-year"},
        {"a seed whose one plain kind has no rarity weight for five holes",
         [](json& s) { s["FlowerRarity"]["five"][0] = 0; }, "seed row 6 (id 6): grows no all-year"},
        {"a seed reward without candidates", [](json& s) { RowWithId(s["loginBonus"], 2)["reward"]["rewardIds"] = json::array(); },
         "loginBonus row 1 (id 2): reward: rewardIds is empty, but the reward gives a seed row"},
        {"a reward naming no row", [](json& s) { RowWithId(s["eventLoginBonus"], 1)["reward"]["rewardIds"] = {99}; },
         "eventLoginBonus row 0 (id 1): reward: rewardIds names eventGoods row 99, which does not exist"},
        {"an event creature's present of no type", [](json& s) { s["eventCharas"][0]["rewards"][0]["rewardType"] = 12; },
         "eventCharas row 0 (id 1): rewards[0]: rewardType 12 is no reward type"},
        {"a reward whose least is above its most", [](json& s) { RowWithId(s["loginBonus"], 1)["reward"]["rewardMin"] = 500; },
         "loginBonus row 0 (id 1): reward: rewardMin above rewardMax"},
        {"a login card with a gap", [](json& s) { RowWithId(s["loginBonus"], 7)["id"] = 8; },
         "loginBonus row 6 (id 8): days must run 1, 2, 3"},
        {"an event card with a day twice", [](json& s) { RowWithId(s["eventLoginBonus"], 2)["day"] = 1; },
         "eventLoginBonus row 1 (id 2): a second row for this event's day"},
        {"an event card slot without its y", [](json& s) { RowWithId(s["eventLoginBonus"], 3)["iconPosition"] = {5}; },
         "eventLoginBonus row 2 (id 3): iconPosition is no point"},
        // What the opening tutorial counts on.
        {"too few holes for the own creature's six clovers",
         [](json& s) {
             auto& layout = HoleLayout(s, 30);
             while (layout["poses"].size() > 5) layout["poses"].erase(layout["poses"].size() - 1);
             // Groups refer to holes by number, and one that named a removed hole would be an
             // error of its own. With the groups gone, the five remaining holes are all single
             // ones, one fewer than the six clovers need.
             layout["multis"] = json::array();
         },
         "HolesData layout 30: 5 single holes, fewer than the 6 clovers"},
        {"too few holes for the other creature's four clovers",
         [](json& s) {
             auto& layout = HoleLayout(s, 33);
             while (layout["poses"].size() > 3) layout["poses"].erase(layout["poses"].size() - 1);
             // The groups are cleared for the same reason as in layout 30, leaving three single
             // holes for four clovers.
             layout["multis"] = json::array();
         },
         "HolesData layout 33: 3 single holes, fewer than the 4 clovers"},
        {"two small seeds dearer than the buying lesson's start",
         [](json& s) { RowWithId(s["seed"], 1)["silver"] = 24; },
         "seed row 1 (id 1): two small seeds cost 48 silver, more than the 46"},
        {"two small seeds dearer than ten clovers bring",
         [](json& s) {
             // With this kind selling for nothing, the limit that the message states falls to 40.
             RowWithId(s["kind"], 1104)["selling"] = 0;
             // Two seeds at 22 cost 44, which stays within the 46 of the previous case but exceeds
             // 40, so this case reaches the second limit without touching the first. At 24 each,
             // the previous case came to 48.
             RowWithId(s["seed"], 1)["silver"] = 22;
         },
         "seed row 1 (id 1): two small seeds cost 44 silver, more than the 40"},
        {"the small seed out of season in spring", [](json& s) { RowWithId(s["seed"], 1)["season"] = "summer"; },
         "seed row 1 (id 1): the small seed must be sold for silver alone in spring"},
        {"the small seed only in an event",
         [](json& s) { RowWithId(s["seed"], 1)["eventId"] = s["eventDates"][0]["id"]; },
         "seed row 1 (id 1): the small seed must be sold"},
        {"the small seed for gold", [](json& s) { RowWithId(s["seed"], 1)["gold"] = 5; },
         "seed row 1 (id 1): the small seed must be sold"},
        {"another seed listed before the small seed", [](json& s) { RowWithId(s["seed"], 2)["sortId"] = 0; },
         "seed row 2 (id 2): shows before the small seed"},
        {"the clover's first colour never grows",
         [](json& s) {
             for (auto& v : s["variation"]) {
                 // Every variation of the kind is set to 0, so the case works whichever of them
                 // carries the first colour. The expected message leaves out the row position and
                 // names only the id.
                 if (v["flowerId"] == 1104) v["probability"] = 0;
             }
         },
         "(id 1104): no variation of positive probability in its first colour"},
        {"no garden basket to give", [](json& s) { EraseRowWithId(s["goods"], 71); }, "goods: no row 71"},
        {"no row for the own creature", [](json& s) { EraseRowWithId(s["hedgehog"], -1); }, "fixed row -1"},
        {"no row for the tutorial's second creature", [](json& s) { EraseRowWithId(s["hedgehog"], 0); },
         "fixed row 0"},
        // The arrangement's themes.
        {"a month without a month theme",
         [](json& s) {
             // Leaves July out between June and August. That alone does not open a gap, because
             // theme 5 covers every month until the next line limits it to January.
             RowWithId(s["arrangementThemes"], 2)["months"] = {6, 8};
             RowWithId(s["arrangementThemes"], 5)["months"] = {1};  // no longer every month
         },
         "arrangementThemes: no month theme for month 7"},
        {"a date theme on a day February lacks",
         [](json& s) { RowWithId(s["arrangementThemes"], 13)["dateCondition"]["day"] = 30; },
         "arrangementThemes row 12 (id 13): dateCondition 2/30 is no day"},
        {"a week theme past the fifth Monday",
         [](json& s) { RowWithId(s["arrangementThemes"], 6)["weekCondition"]["week"] = 6; },
         "arrangementThemes row 5 (id 6): weekCondition names month 5 week 6"},
        {"a theme that is neither a month, a week nor a date theme",
         [](json& s) { RowWithId(s["arrangementThemes"], 1)["dateCondition"]["month"] = 0; },
         "arrangementThemes row 0 (id 1): a date or week month of 0"},
        {"a theme for a special kind only", [](json& s) { RowWithId(s["arrangementThemes"], 9)["hedgehogs"] = {101}; },
         "arrangementThemes row 8 (id 9): hedgehogs names 101"},
        {"a theme falling back on layouts HolesData lacks",
         [](json& s) { RowWithId(s["arrangementThemes"], 5)["holes"] = json::array(); },
         "arrangementThemes row 4 (id 5): holes offers layout 34"},
        {"star thresholds out of order", [](json& s) { RowWithId(s["arrangementThemes"], 3)["starPoints"] = {80, 40}; },
         "arrangementThemes row 2 (id 3): starPoints are not positive and strictly ascending"},
        {"flower points for a theme without a row",
         [](json& s) { s["variation"][0]["arrangementPoints"].push_back({{"id", 99}, {"point", 1}}); },
         "variation row 0 (id 1): arrangementPoints name theme 99"},
        {"no mix ticket",
         [](json& s) {
             for (auto& item : s["item"]) {
                 // The rows are given another type instead of being erased, which keeps ids and
                 // positions as they were. All rows of type 3 are changed, since a single one left
                 // over would satisfy the rule.
                 if (item["itemType"] == 3) item["itemType"] = 2;
             }
         },
         "item: no row of type 3"},
    };
    // The files are read once, and every case starts from this value.
    const json original = ContentSources();
    for (const auto& c : cases) {
        // Assigning a json value copies the whole tree, so the damage done by one case does not
        // carry over into the next.
        json sources = original;
        c.breakIt(sources);
        std::vector<std::string> errors;
        EXPECT_FALSE(GameDataCompiler::Compile(sources, errors).has_value()) << c.what;
        // The message only has to occur somewhere in the joined errors, so further errors caused
        // by the same damage are allowed. On failure the full list is printed, which shows what
        // the validator reported instead.
        EXPECT_NE(Joined(errors).find(c.message), std::string::npos) << c.what << ":\n" << Joined(errors);
    }
}

}  // namespace
}  // namespace LocalApplication
