/*
 * Keeps each object in SQLite as one row in objects plus one row per field in fields, tied
 * together by seq. Save checks its input, reads the clock once and goes to Create or Update
 * depending on whether the object has an id; both work in a write transaction that rolls back on
 * an early return. FindEqual finds matching objects and reads all their fields in one read
 * transaction. A null db means that no usable file is open, and valid requests then answer
 * Storage.
 */
#include "engine/backend/SqliteObjectTable.h"

#include <sqlite3.h>

#include <system_error>
#include <utility>
#include <vector>

#include "engine/backend/BackendWire.h"
#include "engine/codec/SecureRandom.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Log.h"

namespace engine::backend {
namespace {

// Field kinds as stored; the value column has no type of its own, so each
// value keeps the SQLite type it was bound with.
enum Kind : int { KindText = 0, KindInt64 = 1, KindBool = 2 };

// Safe to run at each open, since it creates only what is absent. AUTOINCREMENT does not reuse a
// seq, so ordering by it gives creation order. UNIQUE on id turns a clash into a constraint
// failure that Create can retry, and the (object, name) key lets WriteField replace a field in
// place. The index serves the equality search of FindEqual.
constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS objects (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  id TEXT NOT NULL UNIQUE,
  class TEXT NOT NULL,
  updated INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS fields (
  object INTEGER NOT NULL,
  name TEXT NOT NULL,
  kind INTEGER NOT NULL,
  value,
  PRIMARY KEY (object, name)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS fields_by_value ON fields (name, kind, value);
)sql";

constexpr char IdAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// One prepared statement, finalised on every path.
class Statement {
public:
    // A failed prepare leaves statement_ null, so callers check ok() before they bind or step.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }

    // Parameter indexes start at 1, while the column indexes of Text and Int64 start at 0.
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view may end right after
    // it.
    void Bind(int index, std::string_view text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int index, std::int64_t number) { sqlite3_bind_int64(statement_, index, number); }
    void BindValue(int index, const FieldValue& value) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            Bind(index, *text);
        } else if (const auto* number = std::get_if<std::int64_t>(&value)) {
            Bind(index, *number);
        } else {
            // A bool is stored as the integer 1 or 0; only the kind column tells it from an int64
            // of the same value.
            Bind(index, std::int64_t{std::get<bool>(value) ? 1 : 0});
        }
    }
    int Step() { return sqlite3_step(statement_); }
    std::string Text(int column) const {
        // The length comes from SQLite rather than from a terminator, so text with embedded nulls
        // comes back whole. An empty value gives a null pointer here and becomes an empty string.
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_blob(statement_, column));
        const int size = sqlite3_column_bytes(statement_, column);
        return data ? std::string(data, static_cast<std::size_t>(size)) : std::string();
    }
    std::int64_t Int64(int column) const { return sqlite3_column_int64(statement_, column); }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// What is neither text nor int64 is taken as bool, as in BindValue. A type added to FieldValue
// needs its own case here, in BindValue and in ReadFields.
int KindOf(const FieldValue& value) {
    if (std::holds_alternative<std::string>(value)) return KindText;
    if (std::holds_alternative<std::int64_t>(value)) return KindInt64;
    return KindBool;
}

bool ValidValue(const FieldValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return !text || BackendObject::IsValidText(*text);
}

}  // namespace

struct SqliteObjectTable::Impl {
    sqlite3* db = nullptr;
    Clock clock;

    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // A transaction that rolls back unless committed.
    class Transaction {
    public:
        // IMMEDIATE takes the write lock at the start, so no other process can write between the
        // lookup in Update and its changes. Waiting for a busy file also happens here, before
        // anything has been done; begun() is false if the lock was not obtained.
        explicit Transaction(Impl& impl) : impl_(impl), begun_(impl.Exec("BEGIN IMMEDIATE")) {}
        ~Transaction() {
            if (begun_ && !committed_) impl_.Exec("ROLLBACK");
        }
        bool begun() const { return begun_; }
        // A COMMIT that fails leaves committed_ false, so the destructor still rolls back.
        bool Commit() { return committed_ = begun_ && impl_.Exec("COMMIT"); }

    private:
        Impl& impl_;
        bool begun_;
        bool committed_ = false;
    };

    // Replaces the whole row when the object already has this field, so kind and value change
    // together and a field may change type. Callers hold the transaction that makes several of
    // these writes one change.
    bool WriteField(std::int64_t seq, const std::string& name, const FieldValue& value) {
        Statement insert(db, "INSERT OR REPLACE INTO fields (object, name, kind, value) VALUES (?1, ?2, ?3, ?4)");
        if (!insert.ok()) return false;
        insert.Bind(1, seq);
        insert.Bind(2, name);
        insert.Bind(3, std::int64_t{KindOf(value)});
        insert.BindValue(4, value);
        return insert.Step() == SQLITE_DONE;
    }

    // An empty map is an object without fields; nullopt is a failed read.
    std::optional<BackendWire::Fields> ReadFields(std::int64_t seq) {
        Statement select(db, "SELECT name, kind, value FROM fields WHERE object = ?1");
        if (!select.ok()) return std::nullopt;
        select.Bind(1, seq);
        BackendWire::Fields fields;
        int status;
        while ((status = select.Step()) == SQLITE_ROW) {
            const std::int64_t kind = select.Int64(1);
            if (kind == KindText) {
                fields.emplace(select.Text(0), FieldValue(select.Text(2)));
            } else if (kind == KindInt64) {
                fields.emplace(select.Text(0), FieldValue(select.Int64(2)));
            } else if (kind == KindBool) {
                fields.emplace(select.Text(0), FieldValue(select.Int64(2) != 0));
            }
            // A kind this code does not know was written by someone else: skipped.
        }
        // The loop also ends on an error, and the fields gathered by then may be only part of the
        // object, so they are dropped.
        if (status != SQLITE_DONE) return std::nullopt;
        return fields;
    }

    std::optional<std::string> NewId() {
        std::string id;
        for (std::size_t i = 0; i < IdLength; ++i) {
            // sizeof counts the closing null of the 62-character alphabet: 63 - 1 leaves 62
            // choices.
            const auto index = SecureRandom::UniformIndex(sizeof(IdAlphabet) - 1);
            // Without random bytes there is no id, and Create then gives up at once instead of
            // trying again.
            if (!index) return std::nullopt;
            id += IdAlphabet[*index];
        }
        return id;
    }

    SaveResult Create(const BackendObject& object, std::int64_t now) {
        Transaction transaction(*this);
        if (!transaction.begun()) return {DataStoreError::Storage, {}};
        std::int64_t seq = 0;
        std::string id;
        // AUTOINCREMENT numbers start at 1, so a seq of 0 means that no row has been inserted yet.
        // A clash leaves it at 0 and the next round draws another id.
        for (int attempt = 0; attempt < IdAttempts && seq == 0; ++attempt) {
            auto drawn = NewId();
            if (!drawn) return {DataStoreError::Storage, {}};
            Statement insert(db, "INSERT INTO objects (id, class, updated) VALUES (?1, ?2, ?3)");
            if (!insert.ok()) return {DataStoreError::Storage, {}};
            insert.Bind(1, *drawn);
            insert.Bind(2, object.className());
            insert.Bind(3, now);
            // A constraint failure undoes only this one statement, so the transaction stays open
            // for the next attempt.
            const int status = insert.Step();
            if (status == SQLITE_DONE) {
                // seq is the table's rowid under another name, so this is the key that the field
                // rows below refer to.
                seq = sqlite3_last_insert_rowid(db);
                id = std::move(*drawn);
            } else if (status != SQLITE_CONSTRAINT) {
                return {DataStoreError::Storage, {}};
            }
        }
        if (seq == 0) return {DataStoreError::Storage, {}};
        for (const auto& [name, value] : object.fields()) {
            if (!WriteField(seq, name, value)) return {DataStoreError::Storage, {}};
        }
        if (!transaction.Commit()) return {DataStoreError::Storage, {}};
        return {DataStoreError::None, BackendObject::Stored(object.className(), std::move(id), now,
                                                            BackendWire::Fields(object.fields()))};
    }

    // Writes only the dirty fields over the stored ones and answers with the merged object. With
    // a=1 and b=2 stored and only b set to 3, the row for a is not touched and the answer holds
    // a=1 and b=3.
    SaveResult Update(const BackendObject& object, std::int64_t now) {
        Transaction transaction(*this);
        if (!transaction.begun()) return {DataStoreError::Storage, {}};
        std::int64_t seq = 0;
        {
            // Id and class must both match, so an existing id asked for under another class
            // answers NotFound.
            Statement select(db, "SELECT seq FROM objects WHERE id = ?1 AND class = ?2");
            if (!select.ok()) return {DataStoreError::Storage, {}};
            select.Bind(1, object.objectId());
            select.Bind(2, object.className());
            const int status = select.Step();
            if (status == SQLITE_DONE) return {DataStoreError::NotFound, {}};
            if (status != SQLITE_ROW) return {DataStoreError::Storage, {}};
            seq = select.Int64(0);
        }
        {
            Statement stamp(db, "UPDATE objects SET updated = ?1 WHERE seq = ?2");
            if (!stamp.ok()) return {DataStoreError::Storage, {}};
            stamp.Bind(1, now);
            stamp.Bind(2, seq);
            if (stamp.Step() != SQLITE_DONE) return {DataStoreError::Storage, {}};
        }
        for (const auto& key : object.dirtyKeys()) {
            const FieldValue* value = object.Find(key);
            if (value && !WriteField(seq, key, *value)) return {DataStoreError::Storage, {}};
        }
        // Reads through the same connection, so it sees the writes above before they are
        // committed.
        auto fields = ReadFields(seq);
        if (!fields) return {DataStoreError::Storage, {}};
        // Save could count only the fields the caller holds; the stored ones can push the merged
        // set over the limit. Returning here rolls back the new fields and the date stamp
        // together.
        if (fields->size() > BackendObject::MaxFields) return {DataStoreError::InvalidArgument, {}};
        if (!transaction.Commit()) return {DataStoreError::Storage, {}};
        return {DataStoreError::None,
                BackendObject::Stored(object.className(), object.objectId(), now, std::move(*fields))};
    }
};

SqliteObjectTable::SqliteObjectTable(const std::filesystem::path& file, Clock clock) : impl_(std::make_unique<Impl>()) {
    impl_->clock = clock ? std::move(clock) : Clock([] { return DeviceClock::UtcNow().Ticks(); });
    std::error_code error;
    // The error is not looked at: if the folder is still absent, the open below fails and logs it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    sqlite3* db = nullptr;
    // NOMUTEX leaves out SQLite's own lock on the connection, so two threads must not use one
    // instance at the same time.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        Log::Error("backend store: cannot open ", file.string());
        // SQLite usually hands back a handle even when the open fails, and it has to be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return;
    }
    impl_->db = db;
    // Several game processes may share the file: wait for a writer rather
    // than fail at once.
    sqlite3_busy_timeout(db, 5000);
    // In WAL mode readers and a writer do not block each other, which suits a shared file. It
    // comes after the busy timeout so that it can wait too.
    impl_->Exec("PRAGMA journal_mode=WAL");
    if (!impl_->Exec(Schema)) {
        // A file that is not our database is left untouched.
        Log::Error("backend store: ", file.string(), " is not a usable database");
        sqlite3_close(db);
        impl_->db = nullptr;
    }
}

SqliteObjectTable::~SqliteObjectTable() {
    // sqlite3_close refuses while statements are alive; here each Statement is local to a method
    // and is already finalised.
    if (impl_->db) sqlite3_close(impl_->db);
}

bool SqliteObjectTable::isOpen() const { return impl_->db != nullptr; }

SaveResult SqliteObjectTable::Save(const BackendObject& object) {
    // Arguments are checked before the database, so a bad request answers InvalidArgument even
    // when the file is not open.
    if (!BackendObject::IsValidName(object.className()) || object.fields().size() > BackendObject::MaxFields) {
        return {DataStoreError::InvalidArgument, {}};
    }
    for (const auto& [name, value] : object.fields()) {
        if (!BackendObject::IsValidName(name) || !ValidValue(value)) return {DataStoreError::InvalidArgument, {}};
    }
    if (!impl_->db) return {DataStoreError::Storage, {}};
    // Read once, so the stored date and the date in the answer are the same.
    const std::int64_t now = impl_->clock();
    return object.objectId().empty() ? impl_->Create(object, now) : impl_->Update(object, now);
}

FindResult SqliteObjectTable::FindEqual(std::string_view className, std::string_view field, const FieldValue& value) {
    if (!BackendObject::IsValidName(className) || !BackendObject::IsValidName(field) || !ValidValue(value)) {
        return {DataStoreError::InvalidArgument, {}};
    }
    if (!impl_->db) return {DataStoreError::Storage, {}};
    // One snapshot for the search and the fields it reads.
    if (!impl_->Exec("BEGIN")) return {DataStoreError::Storage, {}};
    FindResult result;
    {
        // Comparing kind as well keeps an int64 1 from matching a bool true, as both are stored as
        // 1. An object has at most one row per field name, so the join gives no duplicates and the
        // limit counts objects.
        Statement select(impl_->db,
                         "SELECT o.seq, o.id, o.updated FROM objects o JOIN fields f ON f.object = o.seq "
                         "WHERE o.class = ?1 AND f.name = ?2 AND f.kind = ?3 AND f.value = ?4 "
                         "ORDER BY o.seq LIMIT ?5");
        if (select.ok()) {
            select.Bind(1, className);
            select.Bind(2, field);
            select.Bind(3, std::int64_t{KindOf(value)});
            select.BindValue(4, value);
            select.Bind(5, static_cast<std::int64_t>(IDataStore::MaxResults));
            // The search is run to its end first, so its final status is known before any object
            // is built.
            std::vector<std::tuple<std::int64_t, std::string, std::int64_t>> rows;
            int status;
            while ((status = select.Step()) == SQLITE_ROW) {
                rows.emplace_back(select.Int64(0), select.Text(1), select.Int64(2));
            }
            if (status != SQLITE_DONE) result.error = DataStoreError::Storage;
            for (auto& [seq, id, updated] : rows) {
                if (result.error != DataStoreError::None) break;
                auto fields = impl_->ReadFields(seq);
                if (!fields) {
                    result.error = DataStoreError::Storage;
                    break;
                }
                result.objects.push_back(
                    BackendObject::Stored(std::string(className), std::move(id), updated, std::move(*fields)));
            }
        } else {
            result.error = DataStoreError::Storage;
        }
    }
    // Reached after errors as well; a transaction left open would make the next BEGIN fail.
    impl_->Exec("COMMIT");
    // A failure halfway may have left some objects in the list; an error is answered without them.
    if (result.error != DataStoreError::None) result.objects.clear();
    return result;
}

}  // namespace engine::backend
