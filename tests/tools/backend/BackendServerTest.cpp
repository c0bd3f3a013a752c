// The backend server as a client other than the game would see it.
#include "tools/backend/BackendServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "engine/backend/BackendWire.h"
#include "support/TempFolder.h"

namespace tools {
namespace {

using nlohmann::json;

// Starts a server on a loopback port for each test and sends it plain HTTP requests, so statuses
// and bodies are checked as they arrive over the wire.
class BackendServerTest : public ::testing::Test {
protected:
    // Start gives the port, and a value of zero or less counts as failure. A failed ASSERT in
    // SetUp keeps the test body from running against no server.
    void SetUp() override { ASSERT_GT(port = server.Start(), 0); }

    // The defaults are the two keys the server below is built with; a test passes others to be
    // refused.
    httplib::Headers Keys(const std::string& application = "app", const std::string& client = "client") {
        return {{"X-Pomelin-Application-Key", application}, {"X-Pomelin-Client-Key", client}};
    }
    httplib::Client Client() {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(10, 0);
        return client;
    }
    // Stores one object and returns the parsed answer, whose objectId is needed for the address of
    // a later update.
    json Create(const json& fields) {
        auto client = Client();
        const auto answer =
            client.Post("/classes/DataStorage", Keys(), json{{"fields", fields}}.dump(), "application/json");
        EXPECT_TRUE(answer);
        EXPECT_EQ(answer->status, 201);
        return json::parse(answer->body);
    }

    // The order of these members matters. The server keeps its database in the folder and reads
    // ticks through its callback, so both are declared first and outlive it: members are destroyed
    // in reverse order.
    testsupport::TempFolder folder;
    std::int64_t ticks = 100;
    BackendServer server{{folder / "backend.sqlite", "app", "client", [this] { return ticks; }}};
    int port = -1;
};

TEST_F(BackendServerTest, EveryRequestNeedsBothKeys) {
    const std::string find = R"({"field":"code","value":"A"})";
    struct Case {
        httplib::Headers headers;
        int status;
    };
    // The key "ap" is a prefix of the right one, so a comparison that stops at the shorter length
    // would fail here.
    const Case cases[] = {
        {Keys(), 200},
        {{}, 401},
        {Keys("app", "wrong"), 401},
        {Keys("wrong", "client"), 401},
        {Keys("app", ""), 401},
        {Keys("ap", "client"), 401},
    };
    for (const auto& c : cases) {
        auto client = Client();
        const auto answer = client.Post("/classes/DataStorage/find", c.headers, find, "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
        if (c.status == 401) {
            EXPECT_EQ(answer->body.find("results"), std::string::npos);
        }
    }
}

// Create, partial update and one-field search, and nothing else.
TEST_F(BackendServerTest, PartialUpdateKeepsTheFieldsNotSent) {
    const json created = Create({{"code", "A"}, {"banFlag", true}, {"data", "body"}});
    const std::string id = created["objectId"];
    // The clock moves from 100 to 200 between the two requests, so an updateDate of 200 can only
    // come from the update.
    ticks = 200;
    auto client = Client();
    const auto updated = client.Put("/classes/DataStorage/" + id, Keys(), R"({"fields":{"data":"cancel"}})",
                                    "application/json");
    ASSERT_TRUE(updated);
    ASSERT_EQ(updated->status, 200);
    const json object = json::parse(updated->body);
    EXPECT_EQ(object["updateDate"], 200);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(object["fields"], (json{{"code", "A"}, {"banFlag", true}, {"data", "cancel"}}));

    // Updating an unknown id is refused with 404 and does not create an object.
    const auto unknown = client.Put("/classes/DataStorage/Nobody", Keys(), R"({"fields":{}})", "application/json");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
    // No listing, no reading by id, no deleting.
    for (const char* path : {"/classes/DataStorage", "/classes/DataStorage/find"}) {
        const auto listed = client.Get(path, Keys());
        ASSERT_TRUE(listed);
        EXPECT_EQ(listed->status, 404) << path;
    }
    const auto deleted = client.Delete("/classes/DataStorage/" + id, Keys());
    ASSERT_TRUE(deleted);
    EXPECT_NE(deleted->status, 200);
}

TEST_F(BackendServerTest, RefusesBadNamesAndBodiesOverTheCap) {
    struct Case {
        std::string path;
        std::string body;
        int status;
    };
    // A bad class name in the path gives 404, while a bad field name or value in the body gives
    // 400. In the last case the text alone is MaxBodyBytes long, so the JSON around it takes the
    // body over the cap.
    const Case cases[] = {
        {"/classes/DataStorage", R"({"fields":{"code; DROP TABLE objects":"x"}})", 400},
        {"/classes/DataStorage", R"({"fields":{"_code":"x"}})", 400},
        {"/classes/DataStorage", R"({"fields":{"time":1.5}})", 400},
        {"/classes/DataStorage", R"({"fields":[]})", 400},
        {"/classes/DataStorage", "not json", 400},
        {"/classes/Data%20Storage", R"({"fields":{}})", 404},
        {"/classes/DataStorage/find", R"({"field":"co de","value":"x"})", 400},
        {"/classes/DataStorage/find", R"({"field":"code","value":null})", 400},
        {"/classes/DataStorage",
         R"({"fields":{"data":")" + std::string(engine::backend::BackendWire::MaxBodyBytes, 'x') + R"("}})", 413},
    };
    auto client = Client();
    for (const auto& c : cases) {
        const auto answer = client.Post(c.path, Keys(), c.body, "application/json");
        ASSERT_TRUE(answer) << c.path;
        // The message is cut to 60 characters because the oversized body would flood the output.
        EXPECT_EQ(answer->status, c.status) << c.body.substr(0, 60);
    }
    // Nothing of the refused requests was stored, and the tables are intact.
    Create({{"code", "still"}});
    const auto found = client.Post("/classes/DataStorage/find", Keys(), R"({"field":"code","value":"still"})",
                                   "application/json");
    ASSERT_TRUE(found);
    EXPECT_EQ(json::parse(found->body)["results"].size(), 1u);
}

TEST(BackendKeysTest, ReadsTheMaskedKeysOfTheKeyAsset) {
    testsupport::TempFolder folder;
    const auto file = folder / "keys.json";
    // "ab" masked with 1, "xyz" masked with 255.
    std::ofstream(file) << R"({"initialNCMBApplicationKey":{"key":1,"data":[96,99]},)"
                        << R"("initialNCMBClientKeyKey":{"key":255,"data":[135,134,133]}})";
    // The temporary stream above closes at the end of its statement, so the file is complete
    // before it is read here.
    const BackendKeys keys = ReadBackendKeys(file);
    EXPECT_EQ(keys.applicationKey, "ab");
    EXPECT_EQ(keys.clientKey, "xyz");
    // A missing file gives empty keys and no exception.
    EXPECT_TRUE(ReadBackendKeys(folder / "missing.json").applicationKey.empty());
    // The game's own asset has both.
    const BackendKeys defaults = ReadBackendKeys(DefaultKeyAsset());
    // Only the presence of the keys is checked, so the asset can get other keys without a change
    // here.
    EXPECT_FALSE(defaults.applicationKey.empty());
    EXPECT_FALSE(defaults.clientKey.empty());
}

}  // namespace
}  // namespace tools
