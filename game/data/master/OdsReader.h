#pragma once
// Decodes the compiled table assets (MessagePack maps of named columns) into
// rows, with the save's bounded codec and each row type's column list. Bad
// bytes or a column of the wrong form give false and messages that name the
// table, the row and the column; nothing is thrown out of here.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace LocalApplication {

struct OdsTables;
class MatchingTable;
class FlowerRarity;
struct HoleLayoutTable;

class OdsReader {
public:
    // A row that does not fit its columns is left out and named; the rest of
    // the table is still read, so that one pass reports every such row.
    static bool ReadData(std::span<const std::uint8_t> bytes, OdsTables& tables, std::vector<std::string>& errors);
    static bool ReadMatchingTable(std::span<const std::uint8_t> bytes, MatchingTable& table,
                                  std::vector<std::string>& errors);
    // Every one of the twelve arrays must be there.
    static bool ReadFlowerRarity(std::span<const std::uint8_t> bytes, FlowerRarity& rarity,
                                 std::vector<std::string>& errors);
    static bool ReadHolesData(std::span<const std::uint8_t> bytes, HoleLayoutTable& table,
                              std::vector<std::string>& errors);
};

}  // namespace LocalApplication
