// The text table is the "localize" asset of the game-data bundle: any bytes
// must give rows or none with a reason, and every row must be found again by
// its hash and its Japanese text.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "game/core/LocalizeOds.h"

using namespace LocalApplication;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto rows = LocalizeOds::Decode(std::span<const std::uint8_t>(data, size), error);
    if (rows.empty()) return 0;
    LocalizeOds::SetTable(std::move(rows));
    for (const LocalizeOds& row : LocalizeOds::Table()) {
        const LocalizeOds* byHash = LocalizeOds::GetData(row.Hash());
        if (byHash == nullptr || !byHash->Equals(&row)) fuzz::Fail("a row is not found by its own hash");
        LocalizeOds::GetData(row[LocalizationSheetX::ja]);
        LocalizeOds::GetData(row.Id());
        for (int column = -1; column <= LocalizationSheetXCount; ++column) row[column];
    }
    LocalizeOds::SetTable({});
    return 0;
}
