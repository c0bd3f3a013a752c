#pragma once
// Checks that the tables keep every rule the lookups rely on: ascending ids,
// the fixed rows, one variation per colour, hole layouts that exist, item id
// ranges apart, and so on. Each message names the table and the row.
#include <string>
#include <vector>

namespace LocalApplication {

struct OdsTables;
class MatchingTable;
class FlowerRarity;

class OdsValidator {
public:
    struct SupportSettingValues {
        std::string chars;  // UTF-8
        int supportIdLength = 0;
    };

    static std::vector<std::string> Validate(const OdsTables& tables, const MatchingTable& matching,
                                             const FlowerRarity& rarity, int holeLayoutCount,
                                             const SupportSettingValues& support);
};

}  // namespace LocalApplication
