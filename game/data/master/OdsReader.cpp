/*
 * Turns the bytes of the table assets into rows and records, collecting messages instead of
 * letting decoding errors escape. ReadData walks the top-level map, matches each key to a table by
 * name and passes the list to ReadRows, which isolates damage to single rows; the standalone
 * assets go through ReadAsset as one record. Success means that the call added no message, so a
 * false result can still come with partly filled output, which the caller has to discard or
 * accept.
 */
#include "game/data/master/OdsReader.h"

#include <algorithm>
#include <optional>

#include "game/data/master/ColumnFormat.h"
#include "game/data/master/FlowerRarity.h"
#include "game/data/master/HoleLayoutTable.h"
#include "game/data/master/MatchingTable.h"
#include "game/data/master/OdsTables.h"

namespace LocalApplication {
namespace {

using engine::CodecError;
using engine::MsgPackReader;
using engine::MsgPackType;

// The row's id for a message about it, when it has a readable one.
std::optional<long long> RowId(std::span<const std::uint8_t> row) {
    // Runs on a row that has already failed to decode, so its own errors are swallowed: a second
    // failure only costs the message its id.
    try {
        MsgPackReader r(row);
        if (r.NextType() != MsgPackType::Map) return std::nullopt;
        auto nest = r.Nest();
        for (auto n = r.ReadMapHeader(); n > 0; --n) {
            if (r.NextType() != MsgPackType::String) return std::nullopt;
            const bool isId = r.ReadString() == "id";
            // An id that is not an integer is skipped like any other column, and the search goes
            // on.
            if (isId && r.NextType() == MsgPackType::Integer) return r.ReadInt64();
            r.Skip();
        }
    } catch (const CodecError&) {
    }
    return std::nullopt;
}

std::string RowLabel(const char* table, std::size_t index, std::span<const std::uint8_t> row) {
    std::string label = std::string(table) + " row " + std::to_string(index);
    if (const auto id = RowId(row)) label += " (id " + std::to_string(*id) + ")";
    return label;
}

// Each row is first skipped whole on the asset's reader, then read from its
// own bytes: a column that does not fit spoils that row only. Bytes whose
// extent cannot be found throw, and the asset is unreadable.
template <typename T>
void ReadRows(MsgPackReader& r, std::span<const std::uint8_t> bytes, const char* table, std::vector<T>& rows,
              std::vector<std::string>& errors) {
    static_assert(HasColumns<T>, "a table's row type lists its columns (VisitColumns)");
    auto nest = r.Nest();
    const auto count = r.ReadArrayHeader();
    rows.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        // Skipping first moves the shared reader to the next row whatever happens below. If row 1
        // of three is bad, rows 0 and 2 are still kept, and the message counts from zero.
        const auto start = r.Position();
        r.Skip();
        const auto row = bytes.subspan(start, r.Position() - start);
        // A fresh value for each row, so that nothing from a failed row carries over into the
        // next.
        T value;
        try {
            MsgPackReader rowReader(row);
            ReadColumns(rowReader, value);
        } catch (const CodecError& e) {
            errors.push_back(RowLabel(table, i, row) + ": " + e.what());
            continue;
        }
        rows.push_back(std::move(value));
    }
}

void ExpectEnd(const MsgPackReader& r) {
    if (!r.End()) throw CodecError("bytes after the end");
}

// A standalone asset: one record read through its column list. With
// allColumns, a column the record lists but the asset lacks is an error.
template <HasColumns R>
bool ReadAsset(std::span<const std::uint8_t> bytes, const char* asset, R& record, bool allColumns,
               std::vector<std::string>& errors) {
    // The list may already hold messages from earlier calls; only growth from here on counts as
    // failure.
    const std::size_t before = errors.size();
    try {
        MsgPackReader r(bytes);
        const auto keys = ReadColumns(r, record);
        ExpectEnd(r);
        if (allColumns) {
            // Checked after decoding, so one pass names every column that is lacking.
            for (const auto& name : ColumnNames<R>()) {
                if (std::find(keys.begin(), keys.end(), name) == keys.end()) {
                    errors.push_back(std::string(asset) + ": no column \"" + name + "\"");
                }
            }
        }
    } catch (const std::exception& e) {
        errors.push_back(std::string(asset) + ": " + e.what());
    }
    return errors.size() == before;
}

}  // namespace

bool OdsReader::ReadData(std::span<const std::uint8_t> bytes, OdsTables& tables, std::vector<std::string>& errors) {
    const std::size_t before = errors.size();
    try {
        MsgPackReader r(bytes);
        if (r.NextType() != MsgPackType::Map) {
            errors.push_back("data: not a map of fields");
            return false;
        }
        auto nest = r.Nest();
        for (auto n = r.ReadMapHeader(); n > 0; --n) {
            const std::string field = r.ReadString();
            bool known = false;
            tables.ForEachTable([&](const char* name, auto& rows) {
                // The walk over the tables cannot be stopped early, so once a name has matched,
                // the remaining calls return at once.
                if (known || field != name) return;
                known = true;
                // A nil field counts as known and leaves its table as it was.
                if (r.TryReadNil()) return;
                if (r.NextType() != MsgPackType::Array) {
                    errors.push_back(field + ": not a list of rows");
                    // The wrong value still has to be consumed, or the next key would be read from
                    // the middle of it.
                    r.Skip();
                    return;
                }
                ReadRows(r, bytes, name, rows, errors);
            });
            // A field that no table claims is passed over without a message, so an asset may carry
            // extra fields.
            if (!known) r.Skip();
        }
        ExpectEnd(r);
    } catch (const std::exception& e) {
        // Broken structure ends the whole read, unlike a bad row, because the position of whatever
        // follows is no longer known.
        errors.push_back(std::string("data: not readable: ") + e.what());
        return false;
    }
    return errors.size() == before;
}

bool OdsReader::ReadMatchingTable(std::span<const std::uint8_t> bytes, MatchingTable& table,
                                  std::vector<std::string>& errors) {
    return ReadAsset(bytes, MatchingTable::fileName, table, true, errors);
}

bool OdsReader::ReadFlowerRarity(std::span<const std::uint8_t> bytes, FlowerRarity& rarity,
                                 std::vector<std::string>& errors) {
    return ReadAsset(bytes, FlowerRarity::fileName, rarity, true, errors);
}

bool OdsReader::ReadHolesData(std::span<const std::uint8_t> bytes, HoleLayoutTable& table,
                              std::vector<std::string>& errors) {
    return ReadAsset(bytes, HoleLayoutTable::fileName, table, true, errors);
}

}  // namespace LocalApplication
