/*
 * Chooses the data store from the settings and, when no database file is named, works out a
 * per-user path from the environment.
 */
#include "engine/backend/DataStoreFactory.h"

#include <cstdlib>

#include "engine/backend/HttpDataStore.h"
#include "engine/backend/SqliteDataStore.h"

namespace engine::backend {

std::filesystem::path DefaultDatabasePath() {
    // XDG says a relative value is to be ignored.
    std::filesystem::path home;
    // An empty value is not absolute either and falls through. With XDG_DATA_HOME "data" and HOME
    // "/home/u" the base is /home/u/.local/share.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        home = xdg;
    } else if (const char* user = std::getenv("HOME"); user != nullptr && *user != '\0') {
        home = std::filesystem::path(user) / ".local" / "share";
    } else {
        home = std::filesystem::temp_directory_path();
    }
    return home / "pomelin-backend" / "datastore.sqlite";
}

std::unique_ptr<IDataStore> MakeDataStore(const DataStoreSettings& settings) {
    // A url wins even when database is set too; the timeout keeps its default.
    if (!settings.url.empty()) {
        return std::make_unique<HttpDataStore>(
            HttpDataStore::Options{settings.url, settings.applicationKey, settings.clientKey});
    }
    return std::make_unique<SqliteDataStore>(settings.database.empty() ? DefaultDatabasePath() : settings.database);
}

}  // namespace engine::backend
