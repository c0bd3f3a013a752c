/*
 * Tests the HTTP downloads against a small local server whose handler supplies the status and
 * body. A test starts the server, begins a download, then runs frames until the task ends, because
 * results are delivered through the main loop. Failures come back as exceptions whose text begins
 * with the HTTP status, and the tests compare that prefix. Server time is also followed into
 * TimeUtil and the save data, and bundle downloads are followed into the disk cache, where the
 * server's request count shows whether the cache answered.
 */
#include "game/share/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "game/data/save/StoreFixture.h"
#include "engine/assets/BundleFiles.h"
#include "engine/assets/TextAsset.h"
#include "engine/async/CancellationTokenSource.h"
#include "support/SilentWav.h"
#include "engine/device/UrlOpener.h"
#include "game/core/GameSettings.h"
#include "game/data/save/GameClockState.h"
#include "game/share/AssetBundleCache.h"
#include "tools/timeserver/TimeServer.h"

namespace LocalApplication {
namespace {

using testing_support::Utc;
using engine::DateTime;
using engine::TimeSpan;

class HttpClientTest : public testing_support::StoreTest {
protected:
    // GameSettings and TimeUtil keep static state that outlives the fixture. Without this cleanup
    // the next test would inherit this one's server address and clock services.
    void TearDown() override {
        StoreTest::TearDown();
        GameSettings::Reload();
        TimeUtil::SetGameState(nullptr);
        TimeUtil::SetServerTimeRequest(nullptr);
    }

    // What the start-up wires: the clock marks the save and asks the server.
    static void InstallClockServices() {
        TimeUtil::SetGameState(std::make_shared<GameClockState>());
        TimeUtil::SetServerTimeRequest(
            [](engine::CancellationToken token) { return HttpClient::DownloadTimeAsync(token); });
    }

    // Points the app server setting at the local time server.
    void UseServer(const tools::TimeServer& server) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // reload on the next line therefore reads a complete file.
        std::ofstream(folder / "settings.json") << R"({"appServer": ")" << server.BaseUrl() << R"("})";
        GameSettings::Reload();
    }

    // The message of the error the task ended with, or "no error".
    template <class T>
    static std::string ErrorOf(const engine::Task<T>& task) {
        // Result rethrows the error of a failed task. Only runtime errors become text here; an
        // exception of another type passes through and fails the test. The task should have ended
        // before this is called.
        try {
            task.Result();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "no error";
    }

    template <class T>
    static void RunUntilDone(const engine::Task<T>& task) {
        // Frames drive the task forward, and the pause gives the network side time to work. The
        // limit of 5000 turns, at least five seconds in total, keeps a stuck download from hanging
        // the run.
        for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion leaves only this helper. The calling test is marked as failed but
        // continues with its next line.
        ASSERT_TRUE(task.IsCompleted());
    }
};

TEST_F(HttpClientTest, ServerTimePlusHalfTheRoundTrip) {
    tools::TimeServer server("/app/", [this] {
        // Moving the test clock inside the handler places the delay between sending the request
        // and receiving the answer, without any real waiting.
        clock->Advance(TimeSpan::FromMilliseconds(3));  // the round trip takes 3 ms
        return tools::TimeServer::Answer{200, "2024-03-01T12:34:56.789"};
    });
    ASSERT_GT(server.Start(), 0);
    UseServer(server);
    const auto task = HttpClient::DownloadTimeAsync();
    RunUntilDone(task);
    const auto [ok, time] = task.Result();
    EXPECT_TRUE(ok);
    // Half of the 3 ms round trip is 1.5 ms, and 789 + 1.5 = 790.5. The expected value is 791, so
    // a half millisecond is rounded up.
    EXPECT_EQ(time, DateTime(2024, 3, 1, 12, 34, 56, 791, engine::DateTimeKind::Utc));
    EXPECT_EQ(time.Kind(), engine::DateTimeKind::Utc);
}

TEST_F(HttpClientTest, AnAnswerAtTheCalendarsEndStaysThere) {
    tools::TimeServer server("/app/", [this] {
        clock->Advance(TimeSpan::FromMilliseconds(3));
        return tools::TimeServer::Answer{200, "9999-12-31T23:59:59.999"};
    });
    ASSERT_GT(server.Start(), 0);
    UseServer(server);
    const auto task = HttpClient::DownloadTimeAsync();
    RunUntilDone(task);
    EXPECT_TRUE(task.Result().first);
    // Adding half the round trip to the last millisecond of year 9999 would pass the largest date
    // that can be held. The result is clamped to that maximum and still counts as a success.
    EXPECT_EQ(task.Result().second, DateTime::MaxValue());
}

TEST(ServerTimeText, OnlyTheExactPatternParses) {
    EXPECT_EQ(HttpClient::ParseServerTime("2024-03-01T12:34:56.789"), DateTime(2024, 3, 1, 12, 34, 56, 789));
    // These differ from the pattern in one detail each: a trailing newline, two or four digits in
    // the fraction, a zone suffix, a one-digit hour. 30 February has the right shape but is no
    // real date, not even in the leap year 2024.
    for (const char* text : {"2024-03-01T12:34:56.789\n", "2024-03-01T12:34:56.78", "2024-03-01T12:34:56.7890",
                             "2024-03-01T12:34:56.789Z", "2024-03-01T2:34:56.789", "2024-02-30T12:34:56.789",
                             "", "garbage"})
        EXPECT_FALSE(HttpClient::ParseServerTime(text).has_value()) << text;
}

TEST_F(HttpClientTest, TextOutsideThePatternGivesFalseAndTheDeviceTime) {
    tools::TimeServer server("/app/", [] { return tools::TimeServer::Answer{200, "2024-03-01T12:34:56.789\n"}; });
    ASSERT_GT(server.Start(), 0);
    UseServer(server);
    const auto task = HttpClient::DownloadTimeAsync();
    RunUntilDone(task);
    // The transfer itself succeeds with status 200, so unreadable text is reported through the
    // flag and not as an exception.
    EXPECT_FALSE(task.Result().first);
    EXPECT_EQ(task.Result().second, clock->UtcNow());
}

TEST_F(HttpClientTest, FailuresCarryStatusErrorTextAndBody) {
    tools::TimeServer server("/app/", [] { return tools::TimeServer::Answer{404, "no such page"}; });
    ASSERT_GT(server.Start(), 0);
    // An error message is built as status, error text and body, separated by spaces. Here it
    // starts with 404 and has the body after a space; the text between them is left unchecked.
    const auto missing = HttpClient::DownloadTextAsync(server.BaseUrl() + "timestr");
    RunUntilDone(missing);
    try {
        missing.Result();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        // A search that may match at position 0 only is a prefix test, so a 404 further along in
        // the text would not pass.
        EXPECT_EQ(message.rfind("404 ", 0), 0u) << message;
        EXPECT_NE(message.find(" no such page"), std::string::npos) << message;
    }
    // Nothing is expected to listen on this port, so there is no HTTP answer and the message
    // starts with status 0.
    const auto unreachable = HttpClient::DownloadTextAsync("http://127.0.0.1:1/timestr");
    RunUntilDone(unreachable);
    EXPECT_THROW(
        {
            try {
                unreachable.Result();
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(std::string(e.what()).rfind("0 ", 0), 0u);
                // Thrown again so that the surrounding macro sees the exception. Swallowing it
                // here would make that check fail.
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(HttpClientTest, ACancelledDownloadEndsWithoutAResultAndReportsNoMoreProgress) {
    tools::TimeServer server("/app/", [] {
        // The handler holds its answer back for 200 ms, so the download is still running when the
        // test cancels it after two frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return tools::TimeServer::Answer{200, "late"};
    });
    ASSERT_GT(server.Start(), 0);
    engine::CancellationTokenSource cancel;
    int progressCalls = 0;
    const auto task = HttpClient::DownloadTextAsync(
        server.BaseUrl() + "timestr", [&progressCalls](float) { ++progressCalls; }, cancel.Token());
    Frames(2);
    cancel.Cancel();
    // No frame runs between the cancel and this check, so cancelling has to complete the task at
    // once.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Status(), engine::TaskStatus::Canceled);
    // Progress reported before the cancel is allowed, so the count is noted here and must stay the
    // same over the next frames.
    const int seen = progressCalls;
    Frames(3);
    EXPECT_EQ(progressCalls, seen);
}

TEST_F(HttpClientTest, TheClockTakesTheServerTimeThroughTheInstalledServices) {
    tools::TimeServer server("/app/", [] { return tools::TimeServer::Answer{200, "2024-03-10T03:30:00.000"}; });
    ASSERT_GT(server.Start(), 0);
    UseServer(server);
    InstallClockServices();
    TimeUtil::Load();
    // Load hands back no task to wait on, so this loop polls the clock's own state, with the same
    // limit as the helper above.
    for (int i = 0; i < 5000 && !TimeUtil::IsServerTime(); ++i) {
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(TimeUtil::IsServerTime());
    // The exact server time is expected because this handler does not advance the test clock, so
    // no round trip is added.
    EXPECT_EQ(TimeUtil::GetCurrentTime(), Utc(2024, 3, 10, 3, 30));
    EXPECT_EQ(SaveDataManager::Instance()->Data()->LastOnlineTime, Utc(2024, 3, 10, 3, 30));
    // One request for the whole wait shows that the running clock does not ask again on later
    // frames.
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(HttpClientTest, OfflineTheClockRunsOnTheDeviceTimeWithoutAsking) {
    // The server runs although no request should come. Its counter is what proves that the clock
    // did not ask.
    tools::TimeServer server;
    ASSERT_GT(server.Start(), 0);
    UseServer(server);
    InstallClockServices();
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    TimeUtil::Load();
    Frames(5);
    // Reachability is static, so it is restored before the checks and does not leak into later
    // tests.
    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_FALSE(TimeUtil::IsServerTime());
    EXPECT_EQ(TimeUtil::GetCurrentTime(), clock->UtcNow());
}

TEST_F(HttpClientTest, PicturesBecomeTexturesAndUndecodableBytesAreAnError) {
    engine::Texture2D picture(3, 2);
    // The marked pixel is in a corner of a picture that is not square. A vertical flip would move
    // it to (2, 0), so the check after decoding also covers orientation.
    picture.SetPixel(2, 1, engine::Color(1, 0, 0, 1));
    const auto png = picture.EncodeToPNG();
    std::string answer(png.begin(), png.end());
    // The handler captures the body by reference, so assigning a new body later changes what the
    // next request receives.
    tools::TimeServer server("/app/", [&answer] { return tools::TimeServer::Answer{200, answer}; });
    ASSERT_GT(server.Start(), 0);
    const std::string url = server.BaseUrl() + "timestr";

    const auto task = HttpClient::DownloadTextureAsync(url);
    RunUntilDone(task);
    const auto texture = task.Result();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->GetPixel(2, 1), engine::Color(1, 0, 0, 1));

    answer = "not a picture";
    const auto broken = HttpClient::DownloadTextureAsync(url);
    RunUntilDone(broken);
    // The server still answers 200. The prefix shows that the transfer worked and that decoding
    // caused the error.
    EXPECT_EQ(ErrorOf(broken).rfind("200 ", 0), 0u) << ErrorOf(broken);
}

TEST_F(HttpClientTest, AudioClipsNeedDecodableBytesWithinTheCap) {
    std::string answer;
    tools::TimeServer server("/app/", [&answer] { return tools::TimeServer::Answer{200, answer}; });
    ASSERT_GT(server.Start(), 0);
    const std::string url = server.BaseUrl() + "timestr?take=1";

    const auto wav = testsupport::SilentWav(800);
    answer.assign(wav.begin(), wav.end());
    const auto task = HttpClient::DownloadAudioClipAsync(url);
    RunUntilDone(task);
    ASSERT_NE(task.Result(), nullptr);
    // The clip is named after the last part of the address path, without the query.
    EXPECT_EQ(task.Result()->name(), "timestr");
    EXPECT_EQ(task.Result()->samples(), 800);

    answer = "RIFF but no more";
    const auto broken = HttpClient::DownloadAudioClipAsync(url, {}, AudioType::WAV);
    RunUntilDone(broken);
    EXPECT_EQ(ErrorOf(broken).rfind("200 the audio clip could not be decoded", 0), 0u) << ErrorOf(broken);

    // A clip that would decode but is longer than the cap stops the transfer
    // (how the transport words the stop depends on when it saw it).
    const auto tooLong = testsupport::SilentWav(HttpClient::MaxAudioClipBytes / 2 + 1);
    answer.assign(tooLong.begin(), tooLong.end());
    const auto capped = HttpClient::DownloadAudioClipAsync(url);
    RunUntilDone(capped);
    EXPECT_NE(ErrorOf(capped), "no error");
    // A decoding error here would mean that the whole body had been accepted first, so that
    // message is ruled out.
    EXPECT_EQ(ErrorOf(capped).find("could not be decoded"), std::string::npos) << ErrorOf(capped);
}

// A bundle answered at the time server's path, and a count of its requests.
class HttpBundleTest : public HttpClientTest {
protected:
    // The body is filled before the server starts, and the address is read only after the start
    // has succeeded. A fatal failure here keeps the test body from running.
    void SetUp() override {
        HttpClientTest::SetUp();
        Serve({{"marker", "text", {'o', 'k'}}});
        ASSERT_GT(server.Start(), 0);
        url = server.BaseUrl() + "timestr";
    }
    // Replaces the body for later requests. The handler reads the member anew on each request, so
    // the server needs no restart.
    void Serve(const std::vector<engine::BundleEntry>& entries) {
        const auto bytes = engine::testing::BundleBytes(entries);
        answer.assign(bytes.begin(), bytes.end());
    }
    // Reads the last four bytes of the bundle, lowest byte first: 78 56 34 12 gives 0x12345678.
    // Each char goes through an unsigned byte first, because a negative char would spread its sign
    // over the higher bits.
    std::uint32_t ClosingCrc() const {
        std::uint32_t crc = 0;
        for (int i = 0; i < 4; ++i) crc |= std::uint32_t{static_cast<std::uint8_t>(answer[answer.size() - 4 + i])} << (8 * i);
        return crc;
    }
    // The marker text of the bundle the task gave, or its error.
    template <class T>
    static std::string MarkerOf(const engine::Task<T>& task) {
        RunUntilDone(task);
        // A download error is returned as text, so a failed comparison in a test shows the reason
        // directly.
        if (task.Status() != engine::TaskStatus::Succeeded) return ErrorOf(task);
        const auto marker = task.Result()->template LoadAsset<engine::TextAsset>("marker");
        return marker ? std::string(marker->text()) : "no marker";
    }

    // Declared before the server, so it is built earlier and destroyed later than the handler that
    // reads it.
    std::string answer;
    tools::TimeServer server{"/app/", [this] { return tools::TimeServer::Answer{200, answer}; }};
    std::string url;
};

TEST_F(HttpBundleTest, BundlesAreCheckedByTheirContentAndTheirCrc) {
    const auto bundle = HttpClient::DownloadAssetBundleAsync(url);
    EXPECT_EQ(MarkerOf(bundle), "ok");
    EXPECT_EQ(bundle.Result()->name(), "timestr");
    EXPECT_EQ(MarkerOf(HttpClient::DownloadAssetBundleAsync(url, ClosingCrc())), "ok");

    // Flipping the lowest bit gives a CRC that is certain to differ from the right one.
    const std::string wrongCrc = MarkerOf(HttpClient::DownloadAssetBundleAsync(url, ClosingCrc() ^ 1));
    EXPECT_EQ(wrongCrc.rfind("200 the asset bundle's CRC does not match", 0), 0u) << wrongCrc;
    // Changes one byte in the middle of the bundle. No CRC is passed in the next download, so the
    // damage has to be found while the bundle is loaded.
    answer[answer.size() / 2] ^= 0x5A;
    const std::string damaged = MarkerOf(HttpClient::DownloadAssetBundleAsync(url));
    EXPECT_EQ(damaged.rfind("200 the asset bundle could not be loaded", 0), 0u) << damaged;
}

TEST_F(HttpBundleTest, AVersionOrHashIsServedFromTheCacheUntilItChanges) {
    EXPECT_EQ(MarkerOf(HttpClient::DownloadAssetBundleAsync(url, 1u, 0u)), "ok");
    Serve({{"marker", "text", {'v', '2'}}});
    // The server now holds other content, but the version is still 1. Getting the old text proves
    // that the cache answered, and the request count confirms it.
    EXPECT_EQ(MarkerOf(HttpClient::DownloadAssetBundleAsync(url, 1u, 0u)), "ok");
    EXPECT_EQ(server.requestCount(), 1);
    // A new version misses the cache, so the new content is fetched with the second request.
    EXPECT_EQ(MarkerOf(HttpClient::DownloadAssetBundleAsync(url, 2u, 0u)), "v2");
    EXPECT_EQ(server.requestCount(), 2);

    const Hash128 hash = Hash128::Parse("00112233445566778899aabbccddeeff");
    ASSERT_TRUE(hash.isValid());
    // A hash is a separate key from the version number, so the first call fetches and the second
    // is answered from the cache. Together they add one request.
    EXPECT_EQ(MarkerOf(HttpClient::DownloadAssetBundleAsync(url, hash)), "v2");
    EXPECT_EQ(MarkerOf(HttpClient::DownloadAssetBundleAsync(url, hash)), "v2");
    EXPECT_EQ(server.requestCount(), 3);
    // No valid hash, no cache.
    EXPECT_EQ(MarkerOf(HttpClient::DownloadAssetBundleAsync(url, Hash128{})), "v2");
    EXPECT_EQ(server.requestCount(), 4);

    // A cache entry is keyed by its name, whatever the address; a damaged
    // copy is fetched again.
    const CachedAssetBundle entry{"garden", hash};
    // The hash is cached already, but under the name taken from the address. The new name makes
    // this a miss, and the request count rises to 5.
    EXPECT_EQ(MarkerOf(HttpClient::DownloadAssetBundleAsync(url, entry)), "v2");
    EXPECT_EQ(MarkerOf(HttpClient::DownloadAssetBundleAsync(url + "?mirror", entry)), "v2");
    EXPECT_EQ(server.requestCount(), 5);
    ASSERT_TRUE(AssetBundleCache::Find("garden", hash.ToString()));
    for (const auto& dir : std::filesystem::recursive_directory_iterator(AssetBundleCache::Folder())) {
        if (dir.path().extension() == ".bundle") std::ofstream(dir.path(), std::ios::trunc) << "junk";
    }
    const auto again = HttpClient::DownloadAssetBundleAsync(url, entry);
    EXPECT_EQ(MarkerOf(again), "v2");
    // The name comes from the cache entry and not from the address, which would have given the
    // name seen in the CRC test.
    EXPECT_EQ(again.Result()->name(), "garden");
    EXPECT_EQ(server.requestCount(), 6);
}

TEST_F(HttpClientTest, StreamedBodiesArriveWholeOnTheMainLoop) {
    // The body is large so that it can arrive in several pieces, which the callback has to join in
    // order.
    const std::string body(300'000, 'x');
    tools::TimeServer server("/app/", [&body] { return tools::TimeServer::Answer{200, body}; });
    ASSERT_GT(server.Start(), 0);
    std::string received;
    const auto mainThread = std::this_thread::get_id();
    bool offThread = false;
    const auto task = HttpClient::DownloadAsync(server.BaseUrl() + "timestr",
                                                [&](std::span<const std::uint8_t> piece) {
                                                    // The flag keeps any earlier true value, so a single
                                                    // piece delivered on another thread is enough to
                                                    // fail the test.
                                                    offThread |= std::this_thread::get_id() != mainThread;
                                                    received.append(piece.begin(), piece.end());
                                                    return true;
                                                });
    RunUntilDone(task);
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(received.size(), body.size());
    EXPECT_FALSE(offThread);

    // Returning false from the callback stops the transfer, and the task then ends with an error
    // instead of a false result.
    const auto refused = HttpClient::DownloadAsync(server.BaseUrl() + "timestr",
                                                   [](std::span<const std::uint8_t>) { return false; });
    RunUntilDone(refused);
    EXPECT_NE(ErrorOf(refused), "no error");
}

TEST_F(HttpClientTest, AFailedFileDownloadLeavesNoPartialFileUnlessAsked) {
    tools::TimeServer server("/app/", [] { return tools::TimeServer::Answer{500, "broken"}; });
    ASSERT_GT(server.Start(), 0);
    // Both rounds fail with status 500. The flag alone decides whether the file is still there
    // afterwards.
    for (const bool remove : {true, false}) {
        const auto file = folder / (remove ? "removed.bin" : "kept.bin");
        const auto task = HttpClient::DownloadFileAsync(server.BaseUrl() + "timestr", file, {}, remove);
        RunUntilDone(task);
        EXPECT_EQ(ErrorOf(task).rfind("500 ", 0), 0u);
        EXPECT_EQ(std::filesystem::exists(file), !remove);
    }
}

TEST_F(HttpClientTest, TheDownloadPageOpensOutsideTheApp) {
    std::ofstream(folder / "settings.json") << R"({"homepageUrl": "https://downloads.test/"})";
    GameSettings::Reload();
    std::vector<std::string> opened;
    // The launcher takes the place of the platform's browser call and records the address, so
    // nothing is really opened.
    engine::UrlOpener::SetLauncher([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    HttpClient::OpenAppDownloadUrl();
    // The launcher is static and refers to a local vector, so it has to be removed before the test
    // returns.
    engine::UrlOpener::SetLauncher({});
    // Comparing the whole list also proves that the page was opened exactly once.
    EXPECT_EQ(opened, std::vector<std::string>{"https://downloads.test/dl"});
}

}  // namespace
}  // namespace LocalApplication
