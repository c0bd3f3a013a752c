#include "game/data/save/Support.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/codec/MsgPackWriter.h"
#include "game/data/master/MasterAssetSource.h"

namespace LocalApplication {
namespace {

void ServeAlphabet(const std::string& chars, int length) {
    engine::MsgPackWriter w;
    w.WriteArrayHeader(3);
    w.WriteString(chars);
    w.WriteInt(length);
    w.WriteArrayHeader(0);
    MasterAssetSource::SetAssetSource(
        [bytes = w.Release()](std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
            if (name == Support::SettingAssetName) return bytes;
            return std::nullopt;
        });
    Support::Reset();
}

// Splits text at the starts of its UTF-8 characters.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (char c : text) {
        if (characters.empty() || (static_cast<unsigned char>(c) & 0xC0) != 0x80) characters.emplace_back();
        characters.back() += c;
    }
    return characters;
}

class SupportTest : public ::testing::Test {
protected:
    void TearDown() override {
        MasterAssetSource::ResetAssetSource();
        Support::Reset();
    }
};

// The alphabet counts characters, as the table validator does, not bytes.
TEST_F(SupportTest, AnAlphabetOfWideCharactersSpellsWholeCharacters) {
    const std::string alphabet = "あいうえ";
    ServeAlphabet(alphabet, 5);
    const std::set<std::string> letters = {"あ", "い", "う", "え"};
    for (int draw = 0; draw < 20; ++draw) {
        const auto number = Support::GenerateSupportNumber(true);
        ASSERT_TRUE(number.has_value());
        EXPECT_LT(*number, 4u * 4 * 4 * 4 * 4);
        const std::string id = Support::GetSupportId(*number);
        const auto characters = Characters(id);
        ASSERT_EQ(characters.size(), 5u) << id;
        for (const auto& c : characters) EXPECT_TRUE(letters.count(c)) << id;
        // Spelling the stored number anew gives the same text.
        Support::Reset();
        EXPECT_EQ(Support::GetSupportId(*number), id);
    }
    // 0 is the first letter throughout; 4^5 - 1 the last.
    EXPECT_EQ(Support::GetSupportId(0), "あああああ");
    Support::Reset();
    EXPECT_EQ(Support::GetSupportId(1023), "えええええ");
}

TEST_F(SupportTest, AlphabetsTheValidatorRefusesGiveNoNumber) {
    // One character only, however many bytes it has.
    ServeAlphabet("あ", 4);
    EXPECT_FALSE(Support::GenerateSupportNumber(true).has_value());
    // Not UTF-8.
    ServeAlphabet("AB\xff", 4);
    EXPECT_FALSE(Support::GenerateSupportNumber(true).has_value());
    EXPECT_EQ(Support::GetSupportId(5), "");
    // 32^13 does not fit 64 bits.
    ServeAlphabet("ABCDEFGHJKLMNPQRSTUVWXYZ23456789", 13);
    EXPECT_FALSE(Support::GenerateSupportNumber(true).has_value());
}

}  // namespace
}  // namespace LocalApplication
