/*
 * Runs each save or search on SqliteObjectTable inside the call and posts only the finished
 * result, which the posted lambda owns until the caller's callback takes it.
 */
#include "engine/backend/SqliteDataStore.h"

#include <utility>

#include "engine/backend/SqliteObjectTable.h"

namespace engine::backend {

SqliteDataStore::SqliteDataStore(const std::filesystem::path& file, Clock clock)
    : table_(std::make_unique<SqliteObjectTable>(file, std::move(clock))) {}

// Defined here, where SqliteObjectTable is complete, because unique_ptr needs the full type to
// delete it.
SqliteDataStore::~SqliteDataStore() = default;

bool SqliteDataStore::isOpen() const { return table_->isOpen(); }

DataStoreRequest SqliteDataStore::Save(BackendObject object, SaveCallback onDone) {
    auto state = requests_.Make();
    // The save lands now; only its answer waits for the next frame.
    DataStoreRequest::State::Post(state, [result = table_->Save(object), onDone = std::move(onDone)] {
        if (onDone) onDone(result);
    });
    // Stopping this handle can only withhold the answer; the save has already been made or
    // refused.
    return DataStoreRequest(state);
}

DataStoreRequest SqliteDataStore::FindEqual(std::string className, std::string field, FieldValue value,
                                            FindCallback onDone) {
    auto state = requests_.Make();
    DataStoreRequest::State::Post(state, [result = table_->FindEqual(className, field, value),
                                          onDone = std::move(onDone)] {
        if (onDone) onDone(result);
    });
    return DataStoreRequest(state);
}

}  // namespace engine::backend
