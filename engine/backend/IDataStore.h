#pragma once
// The mobile backend's data store: objects of named classes (BackendObject),
// saved and found by one field's value. Every operation answers once, on the
// main loop, through its callback, unless its request handle was stopped
// or the store destroyed first; nothing answers inside the call itself.
// Used from the main thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/BackendObject.h"
#include "engine/backend/DataStoreRequest.h"

namespace engine::backend {

enum class DataStoreError : std::uint8_t {
    None,
    Network,          // no answer: unreachable, timed out, address refused
    Server,           // the server refused or failed (keys, limits, storage)
    BadAnswer,        // an answer that is not one (malformed, too large)
    InvalidArgument,  // a bad class or field name, too many fields, an empty update
    NotFound,         // an update of an object that does not exist in that class
    Storage,          // the embedded database failed
};

struct SaveResult {
    DataStoreError error = DataStoreError::None;
    // The object as stored now, with its id and update date; empty on error.
    BackendObject object;
    bool ok() const { return error == DataStoreError::None; }
};

struct FindResult {
    DataStoreError error = DataStoreError::None;
    // In the order the objects were created; at most MaxResults.
    std::vector<BackendObject> objects;
    bool ok() const { return error == DataStoreError::None; }
};

class IDataStore {
public:
    static constexpr std::size_t MaxResults = 100;

    using SaveCallback = std::function<void(const SaveResult&)>;
    using FindCallback = std::function<void(const FindResult&)>;

    virtual ~IDataStore() = default;

    // Creates the object (no id: the store draws one) or updates the object
    // of that class and id with the fields set since it was made or read.
    // Either way the store stamps the update date.
    virtual DataStoreRequest Save(BackendObject object, SaveCallback onDone) = 0;

    // The objects of the class whose field holds exactly the value (same
    // type, same value); at most MaxResults.
    virtual DataStoreRequest FindEqual(std::string className, std::string field, FieldValue value,
                                       FindCallback onDone) = 0;
};

}  // namespace engine::backend
