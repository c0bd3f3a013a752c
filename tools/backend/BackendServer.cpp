/*
 * Serves a SQLite object table over HTTP and reads the key pair that guards it. The constructor
 * installs the handlers, and Start or Listen then runs the server through the loop object. A
 * request first passes the key check, then a route decodes the body, works on the table under a
 * mutex and encodes the result as JSON. Failures of decoding and of the table go through one
 * function that picks the status. The key reader is separate from the server: its caller passes
 * the texts on in the options.
 */
#include "tools/backend/BackendServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/backend/BackendWire.h"
#include "engine/backend/HttpDataStore.h"
#include "engine/backend/SqliteObjectTable.h"
#include "engine/codec/Pbkdf2.h"
#include "tools/httpserver/ServerThread.h"

namespace tools {

using engine::backend::BackendObject;
using engine::backend::BackendWire;
using engine::backend::DataStoreError;
using engine::backend::SqliteObjectTable;

namespace {

// These patterns become the capture groups of the routes, so they also limit what reaches the
// table: a class name has 1 to 64 characters and starts with a letter. Neither pattern admits a
// slash, so the path of a find cannot match the create route.
constexpr const char* Name = "[A-Za-z][A-Za-z0-9_]{0,63}";
constexpr const char* Id = "[A-Za-z0-9]{1,64}";

// Compares through the constant-time helper rather than ==, so that the time taken does not tell
// how many leading characters were right.
bool SameKey(const std::string& given, const std::string& expected) {
    return engine::Pbkdf2::ConstantTimeEqual(
        std::span(reinterpret_cast<const std::uint8_t*>(given.data()), given.size()),
        std::span(reinterpret_cast<const std::uint8_t*>(expected.data()), expected.size()));
}

void Answer(httplib::Response& response, int status, const std::string& body) {
    response.status = status;
    response.set_content(body, "application/json");
}

void AnswerError(httplib::Response& response, DataStoreError error) {
    switch (error) {
    case DataStoreError::InvalidArgument:
        return Answer(response, 400, BackendWire::EncodeError("bad request"));
    case DataStoreError::NotFound:
        return Answer(response, 404, BackendWire::EncodeError("no such object"));
    // Any other error becomes a plain 500, so the client learns no details of the storage.
    default:
        return Answer(response, 500, BackendWire::EncodeError("storage failed"));
    }
}

}  // namespace

// The handlers run on the HTTP server's worker threads and share this state, hence the mutex
// around the table and the atomic counter.
struct BackendServer::Impl {
    httplib::Server server;
    // Holds a reference to server, so it must stay declared after it: members are built in this
    // order and destroyed in reverse.
    ServerThread loop{server};
    std::mutex tableMutex;  // the table is one connection
    SqliteObjectTable table;
    std::string applicationKey;
    std::string clientKey;
    std::atomic<int> requests{0};

    // Takes the options by reference and moves out just the clock, so the outer constructor can
    // still take the two keys from the same struct.
    explicit Impl(Options& options) : table(options.database, std::move(options.clock)) {}
};

BackendServer::BackendServer(Options options) : impl_(std::make_unique<Impl>(options)) {
    impl_->applicationKey = std::move(options.applicationKey);
    impl_->clientKey = std::move(options.clientKey);
    auto& server = impl_->server;
    server.set_payload_max_length(BackendWire::MaxBodyBytes);
    // Keys first: a request without them learns nothing, not even whether
    // its path exists.
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        // Counted before the key check, so refused requests are included in requestCount.
        ++impl_->requests;
        using engine::backend::HttpDataStore;
        const bool allowed =
            SameKey(request.get_header_value(HttpDataStore::ApplicationKeyHeader), impl_->applicationKey) &&
            SameKey(request.get_header_value(HttpDataStore::ClientKeyHeader), impl_->clientKey);
        // Unhandled lets the request go on to the routes below; Handled ends it with the 401
        // already written.
        if (allowed) return httplib::Server::HandlerResponse::Unhandled;
        Answer(response, 401, BackendWire::EncodeError("unauthorized"));
        return httplib::Server::HandlerResponse::Handled;
    });
    server.Post(std::string("/classes/(") + Name + ")/find", [this](const httplib::Request& request,
                                                                   httplib::Response& response) {
        const auto query = BackendWire::DecodeFindRequest(request.body);
        if (!query) return AnswerError(response, DataStoreError::InvalidArgument);
        // Decoding is done before the lock is taken, so a malformed body never holds up other
        // requests. The lock then lasts until the handler returns.
        std::lock_guard lock(impl_->tableMutex);
        const auto result = impl_->table.FindEqual(request.matches[1].str(), query->first, query->second);
        if (!result.ok()) return AnswerError(response, result.error);
        Answer(response, 200, BackendWire::EncodeFindAnswer(result.objects));
    });
    server.Post(std::string("/classes/(") + Name + ")", [this](const httplib::Request& request,
                                                              httplib::Response& response) {
        const auto fields = BackendWire::DecodeSaveRequest(request.body);
        if (!fields) return AnswerError(response, DataStoreError::InvalidArgument);
        // Built without an id, which is what sets a create apart from the update below. The answer
        // carries result.object, the object as the table returned it, and not the one built here.
        BackendObject object(request.matches[1].str());
        for (const auto& [name, value] : *fields) object.Set(name, value);
        std::lock_guard lock(impl_->tableMutex);
        const auto result = impl_->table.Save(object);
        if (!result.ok()) return AnswerError(response, result.error);
        Answer(response, 201, BackendWire::EncodeObject(result.object));
    });
    server.Put(std::string("/classes/(") + Name + ")/(" + Id + ")", [this](const httplib::Request& request,
                                                                          httplib::Response& response) {
        const auto fields = BackendWire::DecodeSaveRequest(request.body);
        if (!fields) return AnswerError(response, DataStoreError::InvalidArgument);
        // The second capture is the id from the path: PUT /classes/Score/ab12 gives class Score
        // and id ab12. Just the fields sent are set on the object.
        BackendObject object(request.matches[1].str(), request.matches[2].str());
        for (const auto& [name, value] : *fields) object.Set(name, value);
        std::lock_guard lock(impl_->tableMutex);
        const auto result = impl_->table.Save(object);
        if (!result.ok()) return AnswerError(response, result.error);
        Answer(response, 200, BackendWire::EncodeObject(result.object));
    });
}

// The handlers capture this and reach through impl_, so the server is stopped before impl_ is
// destroyed.
BackendServer::~BackendServer() { Stop(); }

bool BackendServer::isOpen() const { return impl_->table.isOpen(); }

int BackendServer::Start(const std::string& host, int port) { return impl_->loop.Start(host, port); }

bool BackendServer::Listen(const std::string& host, int port) { return impl_->loop.Listen(host, port); }

void BackendServer::Stop() { impl_->loop.Stop(); }

std::string BackendServer::BaseUrl() const { return impl_->loop.BaseUrl("/"); }

int BackendServer::requestCount() const { return impl_->requests; }

std::filesystem::path DefaultKeyAsset() {
    return std::filesystem::path(POMELIN_SOURCE_DIR) / "content" / "resources" / "NCMB" / "NCMBSecretConst.json";
}

// Does not throw on malformed JSON or on entries of the wrong form; the texts concerned come back
// empty. Each key is read on its own, so a bad entry for one does not lose the other.
BackendKeys ReadBackendKeys(const std::filesystem::path& keyAsset) {
    std::ifstream file(keyAsset, std::ios::binary);
    if (!file) return {};
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // With exceptions turned off, a syntax error gives a discarded value, which the is_object test
    // below turns away.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return {};
    // Each text is kept as its bytes, each combined with the key by exclusive or.
    const auto unmask = [&document](const char* name) {
        std::string value;
        const auto entry = document.find(name);
        if (entry == document.end() || !entry->is_object()) return value;
        const auto key = entry->find("key");
        const auto data = entry->find("data");
        if (key == entry->end() || !key->is_number_unsigned() || data == entry->end() || !data->is_array()) {
            return value;
        }
        const auto mask = key->get<std::uint64_t>();
        for (const auto& byte : *data) {
            // One bad number drops the whole text instead of returning part of a key. For example,
            // key 5 with data [68, 71] gives 65 and 66, the text "AB"; a 300 or a negative number
            // in the list gives an empty text.
            if (!byte.is_number_unsigned() || byte.get<std::uint64_t>() > 255 || mask > 255) return std::string();
            value.push_back(static_cast<char>(byte.get<std::uint64_t>() ^ mask));
        }
        return value;
    };
    return {unmask("initialNCMBApplicationKey"), unmask("initialNCMBClientKeyKey")};
}

}  // namespace tools
