#pragma once
// The SQL layer under the embedded store and the backend server: objects in
// one table, their fields in another, every statement parameterised, every
// class and field name checked against BackendObject::IsValidName first.
// Synchronous; one instance per thread, or guarded by the caller.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/backend/IDataStore.h"

namespace engine::backend {

class SqliteObjectTable {
public:
    using Clock = std::function<std::int64_t()>;
    // Tried this many times for a fresh object id before giving up (a clash
    // of 16 random characters is not expected in practice).
    static constexpr int IdAttempts = 4;
    static constexpr std::size_t IdLength = 16;

    // Empty clock: DeviceClock's UTC now.
    SqliteObjectTable(const std::filesystem::path& file, Clock clock = {});
    ~SqliteObjectTable();
    SqliteObjectTable(const SqliteObjectTable&) = delete;
    SqliteObjectTable& operator=(const SqliteObjectTable&) = delete;

    bool isOpen() const;

    // Create (no object id) or update of the dirty fields (with one).
    SaveResult Save(const BackendObject& object);
    FindResult FindEqual(std::string_view className, std::string_view field, const FieldValue& value);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::backend
