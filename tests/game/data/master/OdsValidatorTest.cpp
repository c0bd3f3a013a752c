// Rules the validator checks beyond our content's broken copies.
#include <gtest/gtest.h>

#include "game/data/master/FlowerRarity.h"
#include "game/data/master/HoleLayoutTable.h"
#include "game/data/master/MatchingTable.h"
#include "game/data/master/OdsTables.h"
#include "game/data/master/OdsValidator.h"

namespace LocalApplication {
namespace {

std::string SupportProblems(const std::string& chars, int length) {
    const auto errors = OdsValidator::Validate(OdsTables(), MatchingTable(), FlowerRarity(), HoleLayoutTable(),
                                               {chars, length});
    std::string found;
    for (const auto& e : errors) {
        if (e.rfind("SupportSetting", 0) == 0) found += e + "\n";
    }
    return found;
}

// The alphabet's size is its number of code points: neither its bytes nor
// its UTF-16 units.
TEST(OdsValidatorTest, SupportAlphabetCountsCodePoints) {
    struct Case {
        const char* chars;
        int length;
        const char* problem;  // empty: accepted
    };
    const Case cases[] = {
        {"AB", 63, ""},
        {"AB", 64, "does not stay below 2^64"},
        {"ABCD", 31, ""},
        {"ABCD", 32, "does not stay below 2^64"},
        {"あい", 63, ""},        // six bytes, two characters
        {"🌸🌼", 63, ""},        // four UTF-16 units, two characters
        {"あいう", 40, ""},      // 3^40 < 2^64 < 3^41
        {"あいう", 41, "does not stay below 2^64"},
        {"A", 4, "at least two characters"},
        {"AB", 0, "at least two characters"},
        {"ABあA", 4, "the character \"A\" appears twice"},
        {"AB\xff", 4, "not valid UTF-8"},
        {"A\xe3\x81", 4, "not valid UTF-8"},  // cut inside a character
    };
    for (const auto& c : cases) {
        const auto problems = SupportProblems(c.chars, c.length);
        if (std::string(c.problem).empty()) {
            EXPECT_EQ(problems, "") << c.chars << " " << c.length;
        } else {
            EXPECT_NE(problems.find(c.problem), std::string::npos) << c.chars << " " << c.length << ": " << problems;
        }
    }
}

}  // namespace
}  // namespace LocalApplication
