// What the HTTP store does with addresses, keys and answers it must not take.
#include "engine/backend/HttpDataStore.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <thread>

#include "StoreTestSupport.h"
#include "engine/backend/BackendWire.h"
#include "engine/device/Network.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"
#include "tools/backend/BackendServer.h"

namespace engine::backend {
namespace {

using testing_support::FindNow;
using testing_support::SaveNow;

// Answers every request with the scripted status and body.
class ScriptedServer {
public:
    // The handlers look up status and body when a request arrives, so a test can change the script
    // between requests without restarting the server. Both fields are plain members read on server
    // threads: change them only while no request is under way.
    ScriptedServer() {
        const auto answer = [this](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        };
        server_.Post(".*", answer);
        server_.Put(".*", answer);
        // The port is bound before the thread starts, so Url() has its final number as soon as the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Polls for up to 5000 steps of a millisecond until the listener runs, then goes on either
        // way.
        for (int i = 0; i < 5000 && !server_.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~ScriptedServer() {
        // stop() makes listen_after_bind return, which lets the join finish. Without the join,
        // destroying a thread that is still joinable would end the whole program.
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    int status = 200;
    std::string body;

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
};

// The fields text goes in raw, neither quoted nor checked, so a case can plant a wrong type or
// broken nesting there. "{}" gives an object with no fields, under the fixed id abc123.
std::string ObjectJson(const std::string& fields, const std::string& className = "DataStorage") {
    return R"({"className":")" + className + R"(","objectId":"abc123","updateDate":5,"fields":)" + fields + "}";
}

class HttpDataStoreTest : public testsupport::HeadlessWorld {
protected:
    // Builds a new object without an id on each call, so no save in a test depends on what an
    // earlier one returned.
    BackendObject Record() {
        BackendObject object("DataStorage");
        object.SetText("code", "C");
        return object;
    }
};

TEST_F(HttpDataStoreTest, PlainHttpOnlyToThisMachine) {
    struct Case {
        std::string url;
        bool usable;
    };
    // Plain http passes for the loopback names alone; even a private LAN address is turned down.
    // https passes for a remote host, while another scheme or an empty address is unusable.
    const Case cases[] = {
        {"http://127.0.0.1:1/", true},   {"http://localhost:1", true},   {"https://backend.example/", true},
        {"http://192.168.1.2:8780/", false}, {"http://backend.example/", false}, {"ftp://127.0.0.1/", false},
        {"", false},
    };
    for (const auto& c : cases) {
        HttpDataStore store({c.url, "a", "c"});
        EXPECT_EQ(store.isUsable(), c.usable) << c.url;
        if (!c.usable) {
            // An unusable store still answers through the callback, so a caller need not ask
            // isUsable() first.
            EXPECT_EQ(SaveNow(store, Record()).error, DataStoreError::Network) << c.url;
        }
    }
}

TEST_F(HttpDataStoreTest, WrongKeysOfflineAndNoServerAreErrors) {
    testsupport::TempFolder folder;
    tools::BackendServer server({folder / "db.sqlite", "app-key", "client-key", {}});
    ASSERT_GT(server.Start(), 0);
    HttpDataStore wrongApp({server.BaseUrl(), "other", "client-key"});
    HttpDataStore wrongClient({server.BaseUrl(), "app-key", ""});
    HttpDataStore right({server.BaseUrl(), "app-key", "client-key"});
    // Nothing is expected to listen on port 1, so the connection itself fails. That is Network,
    // while a live server that turns a key down gives Server.
    HttpDataStore nobody({"http://127.0.0.1:1/", "app-key", "client-key"});
    EXPECT_EQ(SaveNow(wrongApp, Record()).error, DataStoreError::Server);
    EXPECT_EQ(FindNow(wrongClient, "DataStorage", "code", std::string("C")).error, DataStoreError::Server);
    EXPECT_EQ(SaveNow(nobody, Record()).error, DataStoreError::Network);
    Network::SetReachability(NetworkReachability::NotReachable);
    // Taken after the refused requests above, so an unchanged count shows that the offline save
    // never reached the server.
    const int before = server.requestCount();
    EXPECT_EQ(SaveNow(right, Record()).error, DataStoreError::Network);
    EXPECT_EQ(server.requestCount(), before);
    // Reachability is set through a static call, not per store. Setting it back also shows that
    // the same store recovers after an offline failure.
    Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(SaveNow(right, Record()).ok());
}

// Whatever the other end sends, a malformed answer is an error, never a
// half-read object.
TEST_F(HttpDataStoreTest, MalformedAnswersAreBadAnswers) {
    ScriptedServer server;
    HttpDataStore store({server.Url(), "a", "c"});
    std::string many = R"({"results":[)";
    // Each entry is well formed by itself, so for a search the number of entries is what makes
    // this answer unacceptable.
    for (int i = 0; i < 101; ++i) {
        if (i > 0) many += ",";
        many += ObjectJson("{}");
    }
    many += "]}";
    // The same body is read in two ways: a save expects one object, a search expects a "results"
    // list. That is why each case names two errors.
    struct Case {
        const char* name;
        int status;
        std::string body;
        DataStoreError save;
        DataStoreError find;
    };
    // The number over int64 is 2^63, one above the largest value, and the capped body is one byte
    // too long. For 500 and 400 the status decides the error, whatever the body holds. The last
    // two cases are good answers to one operation only, and show that negative integers and
    // booleans are accepted.
    const Case cases[] = {
        {"not JSON", 200, "<html>", DataStoreError::BadAnswer, DataStoreError::BadAnswer},
        {"empty", 200, "", DataStoreError::BadAnswer, DataStoreError::BadAnswer},
        {"float value", 200, ObjectJson(R"({"time":1.5})"), DataStoreError::BadAnswer, DataStoreError::BadAnswer},
        {"null value", 200, ObjectJson(R"({"time":null})"), DataStoreError::BadAnswer, DataStoreError::BadAnswer},
        {"over int64", 200, ObjectJson(R"({"time":9223372036854775808})"), DataStoreError::BadAnswer,
         DataStoreError::BadAnswer},
        {"bad field name", 200, ObjectJson(R"({"a b":1})"), DataStoreError::BadAnswer, DataStoreError::BadAnswer},
        {"other class", 200, ObjectJson("{}", "Other"), DataStoreError::BadAnswer, DataStoreError::BadAnswer},
        {"deep", 200, ObjectJson(std::string(20, '[') + std::string(20, ']')), DataStoreError::BadAnswer,
         DataStoreError::BadAnswer},
        {"101 results", 200, many, DataStoreError::BadAnswer, DataStoreError::BadAnswer},
        {"over the cap", 200, std::string(BackendWire::MaxBodyBytes + 1, ' '), DataStoreError::BadAnswer,
         DataStoreError::BadAnswer},
        {"server error", 500, "{}", DataStoreError::Server, DataStoreError::Server},
        {"refused", 400, "{}", DataStoreError::InvalidArgument, DataStoreError::InvalidArgument},
        {"an object", 201, ObjectJson(R"({"time":-1})"), DataStoreError::None, DataStoreError::BadAnswer},
        {"results", 200, R"({"results":[)" + ObjectJson(R"({"banFlag":true})") + "]}", DataStoreError::BadAnswer,
         DataStoreError::None},
    };
    for (const auto& c : cases) {
        server.status = c.status;
        server.body = c.body;
        const SaveResult saved = SaveNow(store, Record());
        EXPECT_EQ(saved.error, c.save) << c.name;
        // A save is ok exactly when its object carries an id, so a failed one must not hand back
        // abc123 from a body it rejected.
        EXPECT_EQ(saved.ok(), !saved.object.objectId().empty()) << c.name;
        const FindResult found = FindNow(store, "DataStorage", "code", std::string("C"));
        EXPECT_EQ(found.error, c.find) << c.name;
        if (!found.ok()) {
            EXPECT_TRUE(found.objects.empty()) << c.name;
        }
    }
}

}  // namespace
}  // namespace engine::backend
