/*
 * Starts from a configuration on disk and replaces it when a fetch brings a valid document. Fetch
 * gives a request its own worker thread, which downloads and parses in Receive and then posts a
 * completion to the main loop, where Apply changes the state and writes the cache. State therefore
 * needs no lock, while the worker list is guarded by a mutex. Completions hold State weakly and do
 * nothing once the service is gone.
 */
#include "engine/remoteconfig/DesktopRemoteConfig.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/MainLoop.h"
#include "engine/core/PendingWork.h"
#include "engine/device/AtomicFile.h"
#include "engine/device/Network.h"
#include "engine/device/FileContents.h"
#include "engine/device/Log.h"
#include "engine/net/LoopbackAddress.h"
#include "engine/net/WebRequest.h"
#include "engine/remoteconfig/RemoteConfigAddress.h"
#include "engine/remoteconfig/RemoteConfigDocument.h"

namespace engine {

struct DesktopRemoteConfig::State {
    std::filesystem::path cacheFile;
    nlohmann::json config = nlohmann::json::object();
    RemoteConfigSource source = RemoteConfigSource::Empty;
};

struct DesktopRemoteConfig::Fetches {
    struct Worker {
        // Shared by the list and the thread's lambda, because a Worker moves when the vector grows
        // or is compacted.
        std::shared_ptr<std::atomic<bool>> finished;
        std::jthread thread;
    };
    std::mutex mutex;
    std::vector<Worker> workers;
};

namespace {

// An empty path, a failed read and a document that does not parse all give nullopt, so the
// constructor simply falls through to its next source.
std::optional<nlohmann::json> LoadDocument(const std::filesystem::path& file) {
    if (file.empty()) return std::nullopt;
    const FileContents contents = FileContents::Load(file, RemoteConfigDocument::kMaxBytes);
    if (!contents.IsRead()) return std::nullopt;
    return RemoteConfigDocument::Parse(
        std::string_view(reinterpret_cast<const char*>(contents.bytes.data()), contents.bytes.size()));
}

// The default status is Failed, so Fetch can report a request it never sent with a plain Answer{}.
struct Answer {
    RemoteConfigFetchStatus status = RemoteConfigFetchStatus::Failed;
    std::string body;  // the accepted document as it came, for the cache
    nlohmann::json config;
};

// Runs on the worker: sends the request and waits for it, up to the limit.
Answer Receive(const std::string& url, double timeoutSeconds, const std::stop_token& stop) {
    auto request = WebRequest::Get(url);
    request->SetMaxBodyBytes(RemoteConfigDocument::kMaxBytes);
    request->Send();
    // The steady clock keeps the limit right when the system time is changed during the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!request->isDone()) {
        // A stop also returns TimedOut, but the worker in Fetch discards the answer in that case.
        if (stop.stop_requested() || std::chrono::steady_clock::now() >= deadline) {
            request->Abort();
            return {RemoteConfigFetchStatus::TimedOut, {}, {}};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (request->result() == WebRequestResult::DataProcessingError) {
        return {RemoteConfigFetchStatus::Rejected, {}, {}};  // longer than a document may be
    }
    // Only 200 will do; other success codes such as 204 count as Failed.
    if (request->result() != WebRequestResult::Success || request->responseCode() != 200) {
        return {RemoteConfigFetchStatus::Failed, {}, {}};
    }
    Answer answer;
    answer.body = request->text();
    auto document = RemoteConfigDocument::Parse(answer.body);
    if (!document) return {RemoteConfigFetchStatus::Rejected, {}, {}};
    answer.status = RemoteConfigFetchStatus::Updated;
    answer.config = std::move(*document);
    return answer;
}

void Apply(DesktopRemoteConfig::State& state, Answer& answer) {
    // Any other outcome leaves the configuration and its source as they were, so a failed fetch
    // keeps the cached or default values.
    if (answer.status != RemoteConfigFetchStatus::Updated) return;
    state.config = std::move(answer.config);
    state.source = RemoteConfigSource::Remote;
    if (state.cacheFile.empty()) return;
    // A cache that cannot be written costs the next run this answer, nothing more.
    if (const auto error = AtomicFile::Write(state.cacheFile, answer.body)) {
        Log::Warning("remote configuration: cannot write the cache: ", error.message());
    }
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(Options options)
    : url_(std::move(options.url)),
      environmentId_(std::move(options.environmentId)),
      fetchTimeoutSeconds_(options.fetchTimeoutSeconds),
      state_(std::make_shared<State>()),
      fetches_(std::make_unique<Fetches>()) {
    state_->cacheFile = std::move(options.cacheFile);
    if (auto cached = LoadDocument(state_->cacheFile)) {
        state_->config = std::move(*cached);
        state_->source = RemoteConfigSource::Cache;
    } else if (auto bundled = LoadDocument(options.defaultFile)) {
        state_->config = std::move(*bundled);
        state_->source = RemoteConfigSource::Default;
    }
}

// The workers are joined when the local vector goes out of scope, after the lock is released and
// while the members still exist. A worker waiting in Receive sees the stop at its next check,
// after a sleep of about 2 ms.
DesktopRemoteConfig::~DesktopRemoteConfig() {
    std::vector<Fetches::Worker> workers;
    {
        std::lock_guard lock(fetches_->mutex);
        workers.swap(fetches_->workers);
    }
    // jthread asks each to stop and joins it; their posted completions find
    // the state gone.
}

const nlohmann::json& DesktopRemoteConfig::config() const { return state_->config; }

RemoteConfigSource DesktopRemoteConfig::source() const { return state_->source; }

void DesktopRemoteConfig::SetEnvironmentId(std::string environmentId) { environmentId_ = std::move(environmentId); }

void DesktopRemoteConfig::Fetch(const RemoteConfigAttributes& attributes, FetchCompleted onCompleted) {
    std::weak_ptr<State> weak = state_;
    // Each way out of Fetch reports through this one lambda, so refusals are posted to the main
    // loop too. It moves the callback out and can therefore be called only once.
    auto complete = [weak, onCompleted = std::move(onCompleted)](Answer answer) mutable {
        MainLoop::Post([weak, answer = std::move(answer), onCompleted = std::move(onCompleted)]() mutable {
            auto state = weak.lock();
            if (!state) return;
            // Applied before the callback runs, so the callback already reads the new
            // configuration.
            Apply(*state, answer);
            if (onCompleted) onCompleted(answer.status);
        });
    };
    const auto url = RemoteConfigFetchUrl(url_, environmentId_, attributes.locale);
    if (!url) {
        Log::Warning("remote configuration: refusing an address that is neither https nor on this machine");
        complete(Answer{});
        return;
    }
    // Without a network the request would only wait for its time limit.
    if (!Network::IsReachable()) {
        complete(Answer{});
        return;
    }
    // A server on this machine answers a headless run between two frames,
    // as WebRequest's own loopback transfers do, until the answer is posted.
    const bool awaited = IsLoopbackUrl(*url);
    // Begun before the thread exists, so there is no gap in which the work is under way but not
    // counted.
    if (awaited) PendingWork::Begin();
    std::lock_guard lock(fetches_->mutex);
    // Finished workers are only left to join.
    std::erase_if(fetches_->workers, [](const Fetches::Worker& worker) { return worker.finished->load(); });
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread([url = *url, timeout = fetchTimeoutSeconds_, awaited, finished,
                         complete = std::move(complete)](std::stop_token stop) mutable {
        Answer answer = Receive(url, timeout, stop);
        // The completion is posted before the pending work ends, so the answer is already queued
        // when the count drops.
        if (!stop.stop_requested()) complete(std::move(answer));
        if (awaited) PendingWork::End();
        // Set last, so a worker that Fetch finds finished has only to return, and joining it under
        // the lock is brief.
        finished->store(true);
    });
    fetches_->workers.push_back({std::move(finished), std::move(thread)});
}

}  // namespace engine
