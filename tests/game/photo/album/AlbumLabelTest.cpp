/*
 * Checks the rules for photo labels: which name is stored and shown, which colour is used, when
 * two labels count as equal and what a typed name turns into. A label without a stored name takes
 * its text from the localization table in the current language, so the fixture installs a two-row
 * table and a fresh preference store. Both are global, as is the language that the tests switch.
 */
#include <gtest/gtest.h>

#include "engine/device/PlayerPrefs.h"
#include "game/core/LocalizeOds.h"
#include "game/core/Settings.h"
#include "game/photo/album/AlbumLabel.h"
#include "game/photo/album/LabelColorList.h"
#include "support/HeadlessWorld.h"
#include "support/LocalizeRows.h"

namespace LocalApplication {
namespace {


using testsupport::LocalizeRow;

class AlbumLabelTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        engine::PlayerPrefs::SetStore(std::make_shared<engine::PreferenceFile>());
        // The new store is in place before the settings are unloaded, so settings read from here
        // on come from it.
        Settings::Unload();
        LocalizeOds::SetTable({LocalizeRow(1, "うたたねアルバム", "Napping Album"), LocalizeRow(2, "設定なし", "None")});
    }
    void TearDown() override {
        // Table, settings and store are global and would reach other tests if they were left in
        // place.
        LocalizeOds::SetTable({});
        Settings::Unload();
        engine::PlayerPrefs::SetStore(nullptr);
        HeadlessWorld::TearDown();
    }
};

TEST_F(AlbumLabelTest, TheNamingRuleAcrossTwoLanguages) {
    auto back = AlbumLabel::CreatePreset(0, 0);
    AlbumLabel::SetLabelName(*back, "Napping Album", LanguageCode::en_us);
    EXPECT_FALSE(back->labelName.has_value());  // follows the language again
    // A name is set first, so that its absence below proves the call removed it.
    back->labelName = "x";
    AlbumLabel::SetLabelName(*back, "うたたねアルバム", LanguageCode::ja);
    EXPECT_FALSE(back->labelName.has_value());
    // Switching the language is a lasting side effect: it stays on the last one asked for.
    auto nameOf = [](const Save::LabelData& label, LanguageCode language) {
        Settings::SetLanguage(language);
        return AlbumLabel::LocalizableName(label)->text();
    };
    EXPECT_EQ(nameOf(*back, LanguageCode::en_us), "Napping Album");
    EXPECT_EQ(nameOf(*back, LanguageCode::ja), "うたたねアルバム");

    // One character off, or the Japanese name while English is chosen: the
    // player's own text, shown as given in every language.
    for (const char* given : {"Napping Albun", "うたたねアルバム"}) {
        auto own = AlbumLabel::CreatePreset(0, 0);
        AlbumLabel::SetLabelName(*own, given, LanguageCode::en_us);
        EXPECT_EQ(own->labelName, given);
        EXPECT_EQ(nameOf(*own, LanguageCode::ja), given);
        EXPECT_EQ(nameOf(*own, LanguageCode::en_us), given);
    }
    auto noPreset = AlbumLabel::CreatePreset(12, 2);
    AlbumLabel::SetLabelName(*noPreset, "Mine", LanguageCode::en_us);
    // Label 12 has no preset, and the name given to it is not stored.
    EXPECT_FALSE(noPreset->labelName.has_value());
}

TEST_F(AlbumLabelTest, ColoursOutsideTheTableAndTheNoLabelEntryAreGrey) {
    // Ids 0 and 9 are the two ends of the colour table; -1 and 10 lie just outside it.
    const struct {
        int colorId;
        engine::Color32 expected;
    } cases[] = {{0, {244, 245, 247, 255}}, {9, {226, 177, 136, 255}}, {-1, LabelColorList::DisableColor},
                 {10, LabelColorList::DisableColor}, {1000, LabelColorList::DisableColor}};
    for (const auto& c : cases) {
        const auto label = AlbumLabel::CreateCore(3, std::nullopt, c.colorId);
        const engine::Color32 got = AlbumLabel::Color(*label);
        EXPECT_TRUE(got.r == c.expected.r && got.g == c.expected.g && got.b == c.expected.b && got.a == 255)
            << c.colorId;
    }
    const auto none = AlbumLabel::CreateNone();
    EXPECT_EQ(none->LabelId, Save::LabelData::NoLabel);
    EXPECT_EQ(AlbumLabel::Color(*none).r, LabelColorList::DisableColor.r);
    Settings::SetLanguage(LanguageCode::ja);
    EXPECT_EQ(AlbumLabel::LocalizableName(*none)->text(), "設定なし");
}

TEST_F(AlbumLabelTest, LabelsAreTheSameLabelByIdAlone) {
    const auto a = AlbumLabel::CreateCore(4, "one", 1), b = AlbumLabel::CreateCore(4, "two", 7),
               c = AlbumLabel::CreateCore(5, "one", 1);
    // Name and colour both differ here, and the shared id 4 still makes them equal.
    EXPECT_TRUE(AlbumLabel::Equals(a.get(), b.get()));
    EXPECT_FALSE(AlbumLabel::Equals(a.get(), c.get()));
    EXPECT_FALSE(AlbumLabel::Equals(a.get(), nullptr));
    // Two missing labels count as equal, one missing label does not.
    EXPECT_TRUE(AlbumLabel::Equals(nullptr, nullptr));
}

TEST_F(AlbumLabelTest, TypedNamesAreCutToTheLimitAndBlankOrUnchangedEntriesKeepTheName) {
    // An empty result means that the old name stays. The blank case includes the full-width space
    // U+3000. The limit counts characters, not bytes: the 15 characters kept here take 45 bytes in
    // UTF-8.
    const struct {
        const char* typed;
        const char* shownBefore;
        std::optional<std::string> applied;
    } cases[] = {
        {"", "Old", std::nullopt},
        {" \u3000 ", "Old", std::nullopt},
        {"Old", "Old", std::nullopt},
        {"New", "Old", "New"},
        {"あいうえおかきくけこさしすせそた", "Old", "あいうえおかきくけこさしすせそ"},  // 16 -> 15 characters
        // A longer stored name comes back cut by the entry's limit: unchanged.
        {"あいうえおかきくけこさしすせそ", "あいうえおかきくけこさしすせそた", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(AlbumLabel::TypedName(c.typed, c.shownBefore), c.applied) << c.typed;
}

}  // namespace
}  // namespace LocalApplication
