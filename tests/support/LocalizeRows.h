#pragma once
// Rows of a small text table for tests: the Japanese source text and the
// translations a test needs, every other column empty.
#include <string>
#include <utility>
#include <vector>

#include "game/core/LocalizeOds.h"

namespace testsupport {

inline LocalApplication::LocalizeOds LocalizeRow(int id, const std::string& ja,
                               std::vector<std::pair<LocalApplication::LocalizationSheetX, std::string>> cells,
                               std::string notFixedArabic = {}) {
    std::vector<std::string> texts(LocalApplication::LocalizationSheetXCount);
    texts[0] = ja;
    for (auto& [column, text] : cells) texts[static_cast<std::size_t>(column)] = text;
    return LocalApplication::LocalizeOds(id, LocalApplication::LocalizationHash(ja), std::move(texts), std::move(notFixedArabic));
}

// A row translated into American English only.
inline LocalApplication::LocalizeOds LocalizeRow(int id, const std::string& ja, const std::string& en) {
    return LocalizeRow(id, ja, {{LocalApplication::LocalizationSheetX::en_us, en}});
}

}  // namespace testsupport
