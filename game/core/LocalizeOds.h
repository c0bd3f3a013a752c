#pragma once
// One row of the text table: the hash of a Japanese source text and its text
// in each column of LocalizationSheetX. Line breaks in the texts are the two
// characters backslash and n.
//
// The table is the asset "localize" of the game-data bundle: a JSON array of
// rows {"id", "ja", "en_us", ..., "zh_tw"} as authored in content/localize.
// The hash and the shaped Arabic column are derived when it is read; the
// authored "ar" text is kept as NotFixedArabic. Until the bundle has
// arrived (or when it lacks the asset) the table is empty and every lookup
// falls back; the first lookup after its arrival reads it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/LocalizationHash.h"
#include "game/core/LocalizationSheetX.h"

namespace LocalApplication {

class LocalizeOds {
public:
    static constexpr const char* assetName = "localize";
    // The JSON key of each column, indexed by LocalizationSheetX.
    static constexpr const char* columnKeys[LocalizationSheetXCount] = {
        "ja", "en_us", "en_au", "en_gb", "ar", "de", "es", "fr", "fr_ca",
        "it", "ko",    "nl",    "pt_br", "ru", "tr", "zh_cn", "zh_tw"};

    LocalizeOds() = default;
    LocalizeOds(int id, LocalizationHash hash, std::vector<std::string> textData, std::string notFixedArabic);

    int Id() const { return id; }
    const LocalizationHash& Hash() const { return hash; }
    const std::string& NotFixedArabic() const { return notFixedArabic; }
    // The empty string outside the columns, never a failure.
    const std::string& operator[](int index) const;
    const std::string& operator[](LocalizationSheetX column) const { return (*this)[static_cast<int>(column)]; }

    bool Equals(const LocalizeOds* other) const { return other != nullptr && other->hash == hash; }
    std::int32_t GetHashCode() const { return hash.GetHashCode(); }

    // First row in table order with that hash; null when none.
    static const LocalizeOds* GetData(const LocalizationHash& hash);
    // The text is hashed the way row keys are (CR and LF alike), so a text
    // with CR finds its row. Null for an empty text.
    static const LocalizeOds* GetData(std::string_view ja);
    static const LocalizeOds* GetData(const char* ja) { return GetData(std::string_view(ja ? ja : "")); }
    // By row id (rows are sorted by it).
    static const LocalizeOds* GetData(int id);
    static bool IsContainsData(const LocalizationHash& hash) { return GetData(hash) != nullptr; }
    static bool IsContainsData(std::string_view ja) { return GetData(ja) != nullptr; }

    // The rows of the bundle's table (read when the asset first shows up).
    static std::span<const LocalizeOds> Table();
    // Why the asset gave no rows, or empty.
    static const std::string& LoadError();

    // Rows in place of the asset (tests, tools), until ResetAssetSource.
    static void SetTable(std::vector<LocalizeOds> rows);
    // Back to the game-data bundle's asset.
    static void ResetAssetSource();

    // Reads the asset's JSON; on malformed input gives no rows and sets error.
    static std::vector<LocalizeOds> Decode(std::span<const std::uint8_t> bytes, std::string& error);

private:
    int id = 0;
    LocalizationHash hash;
    std::vector<std::string> textData;
    std::string notFixedArabic;
};

}  // namespace LocalApplication
