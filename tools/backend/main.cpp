// backend [--port PORT] [--host HOST] [--database FILE] [--keys FILE]
//
// Serves the game's backend data store locally. Point the "backend.url"
// setting at http://HOST:PORT/. The application and client keys are the
// game's defaults (the transfer key asset, or --keys FILE in its form);
// POMELIN_BACKEND_APPLICATION_KEY and POMELIN_BACKEND_CLIENT_KEY replace
// them for installs whose settings name other keys. No key is ever printed.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/backend/DataStoreFactory.h"
#include "tools/backend/BackendServer.h"

int main(int argc, char** argv) {
    std::string host = "127.0.0.1";
    int port = 8780;
    std::filesystem::path database = engine::backend::DefaultDatabasePath();
    std::filesystem::path keys = tools::DefaultKeyAsset();
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--host" && hasValue) {
            host = args[++i];
        } else if (args[i] == "--port" && hasValue) {
            port = std::atoi(args[++i].c_str());
        } else if (args[i] == "--database" && hasValue) {
            database = args[++i];
        } else if (args[i] == "--keys" && hasValue) {
            keys = args[++i];
        } else {
            std::cerr << "usage: backend [--port 8780] [--host 127.0.0.1] [--database FILE] [--keys FILE]\n";
            return 2;
        }
    }
    if (port <= 0 || port > 65535) {
        std::cerr << "backend: bad port\n";
        return 2;
    }
    tools::BackendKeys defaults = tools::ReadBackendKeys(keys);
    if (const char* key = std::getenv("POMELIN_BACKEND_APPLICATION_KEY"); key && *key) defaults.applicationKey = key;
    if (const char* key = std::getenv("POMELIN_BACKEND_CLIENT_KEY"); key && *key) defaults.clientKey = key;
    if (defaults.applicationKey.empty() || defaults.clientKey.empty()) {
        std::cerr << "backend: no application or client key (read " << keys.string() << ")\n";
        return 1;
    }
    tools::BackendServer server({database, defaults.applicationKey, defaults.clientKey, {}});
    if (!server.isOpen()) {
        std::cerr << "backend: cannot open the database " << database.string() << "\n";
        return 1;
    }
    if (host != "127.0.0.1" && host != "localhost" && host != "::1") {
        // The games speak plain http to this machine only; anything else sees the keys in the clear.
        std::cerr << "backend: warning: listening beyond this machine; the games will not use plain http there\n";
    }
    std::cout << "serving http://" << host << ":" << port << "/ (database " << database.string() << ")" << std::endl;
    if (!server.Listen(host, port)) {
        std::cerr << "backend: cannot listen on " << host << ":" << port << "\n";
        return 1;
    }
    return 0;
}
