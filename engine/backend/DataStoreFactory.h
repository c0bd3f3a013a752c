#pragma once
// Makes the data store the settings ask for: the HTTP client of our backend
// server when an address is given, else the embedded SQLite file.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/IDataStore.h"

namespace engine::backend {

struct DataStoreSettings {
    // "backend.url": the server's base address ("http://127.0.0.1:8780/").
    // Plain http is taken for this machine only; https anywhere.
    std::string url;
    // "backend.database": the embedded store's file; empty for
    // DefaultDatabasePath().
    std::filesystem::path database;
    // "backend.applicationKey", "backend.clientKey": sent to the server with
    // every request, never logged.
    std::string applicationKey;
    std::string clientKey;
};

// $XDG_DATA_HOME (or ~/.local/share) /pomelin-backend/datastore.sqlite: one
// file for the user, shared by all the game's data folders, as one service
// would be.
std::filesystem::path DefaultDatabasePath();

// Never null. A store that cannot open its file or whose address is refused
// answers every operation with an error rather than silently using another.
std::unique_ptr<IDataStore> MakeDataStore(const DataStoreSettings& settings);

}  // namespace engine::backend
