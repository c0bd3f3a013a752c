#include "game/core/LocalizeOds.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/device/ArabicShaping.h"
#include "engine/device/Log.h"

namespace LocalApplication {
namespace {

struct TableState {
    LocalizeOds::Source source;
    std::vector<LocalizeOds> rows;
    std::string error;
    bool loaded = false;
};

std::optional<std::vector<std::uint8_t>> ReadSourceTree(std::string_view name) {
    if (name != LocalizeOds::assetName) return std::nullopt;
#ifdef POMELIN_SOURCE_DIR
    const std::filesystem::path file = std::filesystem::path(POMELIN_SOURCE_DIR) / "content/localize/localize.json";
#else
    const std::filesystem::path file = "content/localize/localize.json";
#endif
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TableState& State() {
    static TableState state{ReadSourceTree, {}, {}, false};
    return state;
}

void EnsureLoaded() {
    auto& state = State();
    if (state.loaded) return;
    state.loaded = true;
    state.error.clear();
    const auto bytes = state.source ? state.source(LocalizeOds::assetName) : std::nullopt;
    if (!bytes) {
        state.error = "the asset \"localize\" is missing";
        engine::Log::Warning(state.error);
        state.rows.clear();
        return;
    }
    state.rows = LocalizeOds::Decode(*bytes, state.error);
    if (!state.error.empty()) engine::Log::Warning("localize: ", state.error);
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

LocalizeOds::LocalizeOds(int id, LocalizationHash hash, std::vector<std::string> textData, std::string notFixedArabic)
    : id(id), hash(hash), textData(std::move(textData)), notFixedArabic(std::move(notFixedArabic)) {}

const std::string& LocalizeOds::operator[](int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= textData.size()) return EmptyText();
    return textData[static_cast<std::size_t>(index)];
}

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

void LocalizeOds::SetAssetSource(Source source) {
    auto& state = State();
    state.source = std::move(source);
    state.rows.clear();
    state.loaded = false;
}

void LocalizeOds::ResetAssetSource() { SetAssetSource(ReadSourceTree); }

void LocalizeOds::SetTable(std::vector<LocalizeOds> rows) {
    auto& state = State();
    std::stable_sort(rows.begin(), rows.end(), [](const LocalizeOds& a, const LocalizeOds& b) { return a.id < b.id; });
    state.rows = std::move(rows);
    state.error.clear();
    state.loaded = true;
}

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
            if (it == row.end()) continue;
            if (!it->is_string()) {
                error = where + ": \"" + columnKeys[column] + "\" is not a text";
                return {};
            }
            texts[static_cast<std::size_t>(column)] = it->get<std::string>();
        }
        const std::string& ja = texts[static_cast<std::size_t>(LocalizationSheetX::ja)];
        if (ja.empty()) {
            error = where + " has no Japanese text";
            return {};
        }
        auto& arabic = texts[static_cast<std::size_t>(LocalizationSheetX::ar)];
        std::string notFixed = arabic;
        arabic = engine::ArabicShaping::Shape(arabic);
        rows.emplace_back(row["id"].get<int>(), LocalizationHash(ja), std::move(texts), std::move(notFixed));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const LocalizeOds& a, const LocalizeOds& b) { return a.Id() < b.Id(); });
    return rows;
}

}  // namespace LocalApplication
