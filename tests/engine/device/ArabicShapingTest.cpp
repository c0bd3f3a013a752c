/*
 * Checks that shaping replaces Arabic letters with presentation forms chosen by their neighbours
 * and passes other characters through.
 */
#include "engine/device/ArabicShaping.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Utf.h"

namespace engine {
namespace {

TEST(ArabicShapingTest, LettersTakeTheirFormsAndEverythingElseSurvives) {
    struct Case {
        const char* what;
        std::string text;
        std::u32string shaped;
    };
    // In the first word lam and alef merge into one final form after the initial seen. Alef does
    // not join to the letter after it, so meem stands alone. The output keeps the reading order of
    // the input.
    const Case cases[] = {
        {"joined word with lam-alef", "سلام", U"\uFEB3\uFEFC\uFEE1"},
        {"diacritics dropped", "سَلام", U"\uFEB3\uFEFC\uFEE1"},
        {"Latin and digits unchanged", "ab 12", U"ab 12"},
        // The replacement breaks the join: both letters stand alone.
        {"ill-formed byte between letters", "س\xFFم", U"\uFEB1\uFFFD\uFEE1"},
        {"character beyond the first plane", "\xF0\x9F\x8C\xB8سل", U"\U0001F338\uFEB3\uFEDE"},
        {"empty", "", U""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf::Utf8ToCodePoints(ArabicShaping::Shape(c.text)), c.shaped) << c.what;
    }
}

}  // namespace
}  // namespace engine
