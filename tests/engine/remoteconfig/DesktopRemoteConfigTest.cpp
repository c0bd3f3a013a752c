/*
 * Runs DesktopRemoteConfig against a loopback server and real files, and checks which
 * configuration it holds, where it came from and what is left in the cache. A service loads the
 * cache or the default when built; Fetch then asks the server in the background, and the
 * completion arrives on the main thread while frames are stepped. Tests therefore call Frames in a
 * loop and wait a little between calls. Only an accepted answer may change the configuration or
 * the cache file.
 */
#include "engine/remoteconfig/DesktopRemoteConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ConfigServer.h"
#include "engine/core/MainLoop.h"
#include "engine/device/Network.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using Status = RemoteConfigFetchStatus;
using nlohmann::json;

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement.
    // Binary mode keeps the bytes as given.
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DesktopRemoteConfigTest : public testsupport::HeadlessWorld {
protected:
    DesktopRemoteConfig::Options Options(std::string url, double timeoutSeconds = 5.0) const {
        // In order: address, environment, cache file, default file and time limit.
        return {std::move(url), "staging", cacheFile, defaultFile, timeoutSeconds};
    }

    // Fetches and steps frames until the completion ran; every completion
    // it saw, in order.
    std::vector<Status> FetchAndWait(DesktopRemoteConfig& service, const std::string& locale = "ja") {
        std::vector<Status> seen;
        bool onMainThread = true;
        service.Fetch({locale}, [&](Status status) {
            onMainThread = onMainThread && MainLoop::IsMainThread();
            seen.push_back(status);
        });
        // Even a fetch that fails at once may not call back from inside Fetch.
        EXPECT_TRUE(seen.empty()) << "nothing completes before the next frame";
        // Waits at least a millisecond a round, so a fetch has five seconds or more to complete
        // before the test gives up.
        for (int i = 0; i < 5000 && seen.empty(); ++i) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A few more frames, so that a wrong second completion would be seen as well.
        Frames(3);
        EXPECT_TRUE(onMainThread);
        return seen;
    }

    // Declared before the two paths, whose initialisers use it.
    testsupport::TempFolder folder;
    std::filesystem::path cacheFile = folder.Path() / DesktopRemoteConfig::kCacheFileName;
    std::filesystem::path defaultFile = folder.Path() / "default.json";
    remoteconfigtest::ConfigServer server;
};

TEST_F(DesktopRemoteConfigTest, OnlyAGoodAnswerReplacesTheConfigurationAndIsCached) {
    const std::string good = R"({"admob":1,"eventID":"1,2"})";
    // Valid JSON, but with eight arrays nested inside the object.
    const std::string tooDeep = R"({"a":[[[[[[[[1]]]]]]]]})";
    const std::string tooBig = "{\"p\":\"" + std::string(300 * 1024, 'x') + "\"}";
    // An answer with a status other than 200 is Failed, 204 included; a 200 whose body is not
    // acceptable is Rejected.
    const struct {
        const char* name;
        int code;
        std::string body;
        Status status;
    } cases[] = {
        {"good", 200, good, Status::Updated},
        {"404", 404, good, Status::Failed},
        {"204", 204, "", Status::Failed},
        {"bad JSON", 200, "{\"admob\":", Status::Rejected},
        {"not an object", 200, "[1,2]", Status::Rejected},
        {"too deep", 200, tooDeep, Status::Rejected},
        {"too big", 200, tooBig, Status::Rejected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier row may have filled the cache, and the service would then start from it and
        // not from the default.
        std::filesystem::remove(cacheFile);
        WriteFile(defaultFile, R"({"from":"default"})");
        server.Answer(c.code, c.body);
        DesktopRemoteConfig service(Options(server.Url()));
        ASSERT_EQ(service.source(), RemoteConfigSource::Default);
        EXPECT_EQ(FetchAndWait(service), std::vector<Status>{c.status}) << "exactly once";
        EXPECT_EQ(server.lastEnvironment(), "staging");
        EXPECT_EQ(server.lastLocale(), "ja");
        if (c.status == Status::Updated) {
            EXPECT_EQ(service.config(), json::parse(good));
            EXPECT_EQ(service.source(), RemoteConfigSource::Remote);
            // The cache holds the answer's text as it was sent, not JSON written out again.
            EXPECT_EQ(ReadFile(cacheFile), good);
            // A new service that never fetches, so its source can only come from the file.
            EXPECT_EQ(DesktopRemoteConfig(Options(server.Url())).source(), RemoteConfigSource::Cache)
                << "the next run starts from the cache";
        } else {
            EXPECT_EQ(service.config(), json::parse(R"({"from":"default"})"));
            EXPECT_EQ(service.source(), RemoteConfigSource::Default);
            EXPECT_FALSE(std::filesystem::exists(cacheFile));
        }
    }
}

TEST_F(DesktopRemoteConfigTest, NoAnswerStillCompletesAndKeepsTheLastGoodConfiguration) {
    WriteFile(cacheFile, R"({"from":"cache"})");
    // The second's delay is far over the 0.1 second limit of the slow case and well under the 5
    // seconds of the others.
    server.Answer(200, "{}", /*delayMs=*/1000);
    const struct {
        const char* name;
        std::string url;
        double timeoutSeconds;
        Status status;
        bool offline = false;
    } cases[] = {
        {"no server", "http://127.0.0.1:1/config", 5.0, Status::Failed},
        {"too slow", server.Url(), 0.1, Status::TimedOut},
        {"plain http elsewhere", "http://pomelin.example/config", 5.0, Status::Failed},
        // Not even asked: the answer would come.
        {"no network", server.Url(), 5.0, Status::Failed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Network::SetReachability(c.offline ? NetworkReachability::NotReachable
                                           : NetworkReachability::ReachableViaLocalAreaNetwork);
        DesktopRemoteConfig service(Options(c.url, c.timeoutSeconds));
        EXPECT_EQ(FetchAndWait(service), std::vector<Status>{c.status});
        // Reachability is global, so it is put back before the next row and the next test.
        Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        EXPECT_EQ(service.config(), json::parse(R"({"from":"cache"})"));
        EXPECT_EQ(ReadFile(cacheFile), R"({"from":"cache"})");
    }
}

TEST_F(DesktopRemoteConfigTest, StartsFromTheCacheElseTheDefaultElseEmpty) {
    // No file at all, as opposed to the empty string, which writes an empty file.
    const std::optional<std::string> absent;
    const struct {
        std::optional<std::string> cache;
        std::optional<std::string> bundled;
        RemoteConfigSource source;
        json config;
    } cases[] = {
        {R"({"c":1})", R"({"d":1})", RemoteConfigSource::Cache, {{"c", 1}}},
        {"{\"c\":", R"({"d":1})", RemoteConfigSource::Default, {{"d", 1}}},
        {"[1]", R"({"d":1})", RemoteConfigSource::Default, {{"d", 1}}},
        {absent, R"({"d":1})", RemoteConfigSource::Default, {{"d", 1}}},
        {absent, "{\"d\":", RemoteConfigSource::Empty, json::object()},
        {"", absent, RemoteConfigSource::Empty, json::object()},
        {absent, absent, RemoteConfigSource::Empty, json::object()},
    };
    for (const auto& c : cases) {
        // Both files go before each row, so that an absent one is really absent.
        std::filesystem::remove(cacheFile);
        std::filesystem::remove(defaultFile);
        if (c.cache) WriteFile(cacheFile, *c.cache);
        if (c.bundled) WriteFile(defaultFile, *c.bundled);
        DesktopRemoteConfig service(Options(server.Url()));
        EXPECT_EQ(service.source(), c.source) << c.cache.value_or("(none)") << " / " << c.bundled.value_or("(none)");
        EXPECT_EQ(service.config(), c.config);
    }
    // A cache that is a folder cannot be read; no default path at all.
    std::filesystem::remove(cacheFile);
    // The path exists, so a check for existence alone would take it for a cache.
    std::filesystem::create_directory(cacheFile);
    DesktopRemoteConfig service({server.Url(), "production", cacheFile, {}});
    EXPECT_EQ(service.source(), RemoteConfigSource::Empty);
    EXPECT_TRUE(service.config().is_object());
}

TEST_F(DesktopRemoteConfigTest, FetchesEndingAfterTheServiceIsGoneReportNothing) {
    server.Answer(200, R"({"late":true})", /*delayMs=*/200);
    int completions = 0;
    {
        // The service is destroyed at the end of this block with both answers still on their way.
        DesktopRemoteConfig service(Options(server.Url()));
        service.Fetch({"us"}, [&](Status) { ++completions; });
        service.Fetch({"us"}, [&](Status) { ++completions; });
    }
    // Thirty rounds of 10 ms are at least 300 ms, longer than the 200 ms delay, so late answers
    // have time to arrive and be ignored.
    for (int i = 0; i < 30; ++i) {
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(std::filesystem::exists(cacheFile));
}

TEST_F(DesktopRemoteConfigTest, EachOfTwoFetchesCompletesOnce) {
    server.Answer(200, R"({"n":2})");
    DesktopRemoteConfig service(Options(server.Url()));
    std::vector<int> completed;
    service.Fetch({"ja"}, [&](Status) { completed.push_back(1); });
    service.Fetch({"ja"}, [&](Status) { completed.push_back(2); });
    for (int i = 0; i < 5000 && completed.size() < 2; ++i) {
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Extra frames would bring out a completion that is reported twice.
    Frames(3);
    // The two fetches may finish in either order, so only who completed is compared.
    std::sort(completed.begin(), completed.end());
    EXPECT_EQ(completed, (std::vector<int>{1, 2}));
    EXPECT_EQ(service.config(), json::parse(R"({"n":2})"));
}

}  // namespace
}  // namespace engine
