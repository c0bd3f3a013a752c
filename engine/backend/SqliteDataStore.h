#pragma once
// The embedded data store: one SQLite file that several processes may share
// (each operation is one transaction; a busy file is waited for). The work
// runs on the calling thread; its answer is handed to the main loop, so it
// comes at the start of the next frame like any other store's.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/backend/IDataStore.h"

namespace engine::backend {

class SqliteObjectTable;

class SqliteDataStore final : public IDataStore {
public:
    // The clock that stamps update dates: UTC ticks. Empty: the device clock.
    using Clock = std::function<std::int64_t()>;

    // Opens (creating it and its folder when needed) the file; a file that
    // cannot be opened leaves a store that answers Storage errors.
    explicit SqliteDataStore(const std::filesystem::path& file, Clock clock = {});
    ~SqliteDataStore() override;

    bool isOpen() const;

    DataStoreRequest Save(BackendObject object, SaveCallback onDone) override;
    DataStoreRequest FindEqual(std::string className, std::string field, FieldValue value,
                               FindCallback onDone) override;

private:
    std::unique_ptr<SqliteObjectTable> table_;
    DataStoreRequestList requests_;  // last: stopped before the rest goes
};

}  // namespace engine::backend
