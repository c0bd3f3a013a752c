/*
 * Loads the text table from a JSON asset in the game-data bundle and finds rows by hash, Japanese
 * text or id. All lookups go through Table(), which first lets EnsureLoaded compare the bundle's
 * asset with the one last read. The rows live in one static state, so a pointer or span from a
 * lookup is valid only until a reload, SetTable or ResetAssetSource replaces them.
 */
#include "game/core/LocalizeOds.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "engine/device/ArabicShaping.h"
#include "engine/device/Log.h"
#include "game/core/AssetBundleList.h"

namespace LocalApplication {
namespace {

struct TableState {
    std::vector<LocalizeOds> rows;
    std::string error;
    // Rows set by hand (tests, tools) stay until the source is reset.
    bool fixed = false;
    // The bundle asset the rows were read from: a different one (the bundle
    // arrived, or was loaded anew) is read again.
    std::shared_ptr<const engine::TextAsset> readFrom;
};

TableState& State() {
    static TableState state;
    return state;
}

void EnsureLoaded() {
    auto& state = State();
    if (state.fixed) return;
    auto asset = AssetBundleList::GetAsset<engine::TextAsset>(AssetBundleId::GameData, LocalizeOds::assetName);
    // Compares identity, not content. Because readFrom keeps the old asset alive, a new one cannot
    // appear at the same address.
    if (asset == state.readFrom) return;
    // Stored before decoding, so a broken asset is decoded and logged once rather than on each
    // lookup.
    state.readFrom = asset;
    state.rows.clear();
    state.error.clear();
    // Before the game-data bundle has arrived there is simply no table yet.
    if (!asset) return;
    state.rows = LocalizeOds::Decode(asset->bytes(), state.error);
    if (!state.error.empty()) engine::Log::Warning("localize: ", state.error);
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

LocalizeOds::LocalizeOds(int id, LocalizationHash hash, std::vector<std::string> textData, std::string notFixedArabic)
    : id(id), hash(hash), textData(std::move(textData)), notFixedArabic(std::move(notFixedArabic)) {}

// An index out of range gives a shared empty text, so LocalizationSheetX::unknown (-1) is allowed.
const std::string& LocalizeOds::operator[](int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= textData.size()) return EmptyText();
    return textData[static_cast<std::size_t>(index)];
}

// Scans in id order, so the lowest id wins if two rows share a hash.
const LocalizeOds* LocalizeOds::GetData(const LocalizationHash& hash) {
    for (const auto& row : Table()) {
        if (row.hash == hash) return &row;
    }
    return nullptr;
}

const LocalizeOds* LocalizeOds::GetData(std::string_view ja) {
    if (ja.empty()) return nullptr;
    return GetData(LocalizationHash(ja));
}

// The binary search relies on rows sorted by id. With ids 2, 5 and 9, a search for 6 stops at 9,
// fails the equality test and gives null.
const LocalizeOds* LocalizeOds::GetData(int id) {
    const auto rows = Table();
    const auto it = std::lower_bound(rows.begin(), rows.end(), id, [](const LocalizeOds& row, int value) {
        return row.Id() < value;
    });
    return it != rows.end() && it->Id() == id ? &*it : nullptr;
}

std::span<const LocalizeOds> LocalizeOds::Table() {
    EnsureLoaded();
    return State().rows;
}

const std::string& LocalizeOds::LoadError() {
    EnsureLoaded();
    return State().error;
}

// Also clears fixed, so the next lookup reads the bundle again.
void LocalizeOds::ResetAssetSource() {
    auto& state = State();
    state = TableState{};
}

// Takes the rows as given, without shaping Arabic, and sorts them for the search by id.
void LocalizeOds::SetTable(std::vector<LocalizeOds> rows) {
    auto& state = State();
    std::stable_sort(rows.begin(), rows.end(), [](const LocalizeOds& a, const LocalizeOds& b) { return a.id < b.id; });
    state.rows = std::move(rows);
    state.error.clear();
    state.fixed = true;
    state.readFrom.reset();
}

// All or nothing: one bad row sets error and returns no rows. With exceptions off, malformed JSON
// becomes a discarded value, which fails the array test.
std::vector<LocalizeOds> LocalizeOds::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    error.clear();
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (!json.is_array()) {
        error = "the table is not a JSON array";
        return {};
    }
    std::vector<LocalizeOds> rows;
    rows.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto& row = json[i];
        const auto where = "row " + std::to_string(i);
        if (!row.is_object() || !row.contains("id") || !row["id"].is_number_integer()) {
            error = where + " has no integer id";
            return {};
        }
        std::vector<std::string> texts(LocalizationSheetXCount);
        for (int column = 0; column < LocalizationSheetXCount; ++column) {
            const auto it = row.find(columnKeys[column]);
            // A column without a key stays an empty text and is no error.
            if (it == row.end()) continue;
            if (!it->is_string()) {
                error = where + ": \"" + columnKeys[column] + "\" is not a text";
                return {};
            }
            texts[static_cast<std::size_t>(column)] = it->get<std::string>();
        }
        // The Japanese text is required because the row's hash is made from it.
        const std::string& ja = texts[static_cast<std::size_t>(LocalizationSheetX::ja)];
        if (ja.empty()) {
            error = where + " has no Japanese text";
            return {};
        }
        auto& arabic = texts[static_cast<std::size_t>(LocalizationSheetX::ar)];
        // Copied before the next line overwrites the column with its shaped form.
        std::string notFixed = arabic;
        arabic = engine::ArabicShaping::Shape(arabic);
        // The hash is computed before the constructor takes over texts, so the reference ja is
        // still valid here.
        rows.emplace_back(row["id"].get<int>(), LocalizationHash(ja), std::move(texts), std::move(notFixed));
    }
    // Stable, so rows with equal ids keep their file order and the search finds the earlier one.
    std::stable_sort(rows.begin(), rows.end(), [](const LocalizeOds& a, const LocalizeOds& b) { return a.Id() < b.Id(); });
    return rows;
}

}  // namespace LocalApplication
