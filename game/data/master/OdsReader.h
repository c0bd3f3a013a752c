#pragma once
// Decodes the compiled table assets (MessagePack maps of named columns) into
// rows. Bad bytes or a column of the wrong form give false and messages that
// name the table, the row and the column; nothing is thrown out of here.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace LocalApplication {

struct OdsTables;
class MatchingTable;
class FlowerRarity;

class OdsReader {
public:
    static bool ReadData(std::span<const std::uint8_t> bytes, OdsTables& tables, std::vector<std::string>& errors);
    static bool ReadMatchingTable(std::span<const std::uint8_t> bytes, MatchingTable& table,
                                  std::vector<std::string>& errors);
    static bool ReadFlowerRarity(std::span<const std::uint8_t> bytes, FlowerRarity& rarity,
                                 std::vector<std::string>& errors);

private:
    struct RowReaders;
};

}  // namespace LocalApplication
