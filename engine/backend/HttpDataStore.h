#pragma once
// The data store spoken to over HTTP: our backend server (tools/backend).
// Each operation is one request with the application and client keys in its
// headers and a JSON body (BackendWire); the answer is checked and handed to
// the main loop. Plain http is used for this machine only; https anywhere.
#include <memory>
#include <string>

#include "engine/backend/IDataStore.h"

namespace engine::backend {

class HttpDataStore final : public IDataStore {
public:
    static constexpr const char* ApplicationKeyHeader = "X-Pomelin-Application-Key";
    static constexpr const char* ClientKeyHeader = "X-Pomelin-Client-Key";
    static constexpr double DefaultTimeoutSeconds = 20.0;

    struct Options {
        std::string url;  // base address, e.g. "http://127.0.0.1:8780/"
        std::string applicationKey;
        std::string clientKey;
        double timeoutSeconds = DefaultTimeoutSeconds;
    };

    explicit HttpDataStore(Options options);
    // Stops the requests still running; their answers never come.
    ~HttpDataStore() override;
    HttpDataStore(const HttpDataStore&) = delete;
    HttpDataStore& operator=(const HttpDataStore&) = delete;

    // False when the address was refused (every operation then answers
    // Network).
    bool isUsable() const;

    DataStoreRequest Save(BackendObject object, SaveCallback onDone) override;
    DataStoreRequest FindEqual(std::string className, std::string field, FieldValue value,
                               FindCallback onDone) override;

    struct Workers;

private:
    std::string base_;  // ends in "/", empty when refused
    std::string applicationKey_;
    std::string clientKey_;
    double timeoutSeconds_;
    std::unique_ptr<Workers> workers_;
    DataStoreRequestList requests_;  // last: stopped before the rest goes
};

}  // namespace engine::backend
