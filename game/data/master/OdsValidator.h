#pragma once
// Checks that the tables keep every rule the lookups rely on: ascending ids,
// the fixed rows, one variation per colour, hole layouts that exist, item id
// ranges apart, tools that are either held from the start or sold, the rows
// and prices the opening tutorial counts on, and so
// on. Each message names the table and the row.
#include <string>
#include <vector>

namespace LocalApplication {

struct OdsTables;
class MatchingTable;
class FlowerRarity;
struct HoleLayoutTable;

class OdsValidator {
public:
    struct SupportSettingValues {
        std::string chars;  // UTF-8; the alphabet counts code points
        int supportIdLength = 0;

        template <class Self, class V>
        static void VisitColumns(Self& self, V& v) {
            v("chars", self.chars);
            v("supportIdLength", self.supportIdLength);
        }
    };

    static std::vector<std::string> Validate(const OdsTables& tables, const MatchingTable& matching,
                                             const FlowerRarity& rarity, const HoleLayoutTable& holes,
                                             const SupportSettingValues& support);
};

}  // namespace LocalApplication
