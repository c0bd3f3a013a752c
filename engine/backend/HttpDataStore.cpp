/*
 * Sends each save or search as one HTTP exchange on a thread of its own and brings the checked
 * answer back to the main loop. Save and FindEqual check their arguments and encode the body on
 * the calling thread; Start then runs Exchange and the decoder on a worker and posts the result.
 * Requests refused up front are answered by a post as well, through Refuse, so a callback does not
 * run inside the call that made the request. Workers hold copies of what they need and touch no
 * member of the store, whose destructor joins them.
 */
#include "engine/backend/HttpDataStore.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "engine/backend/BackendWire.h"
#include "engine/core/PendingWork.h"
#include "engine/device/Log.h"
#include "engine/device/Network.h"
#include "engine/net/LoopbackAddress.h"
#include "engine/net/WebRequest.h"

namespace engine::backend {

// The threads the store still owns. A worker sets finished as its last act, so an entry whose flag
// is up can be erased, which joins its thread, with hardly any wait. The flag is shared because
// the thread and the entry both hold it.
struct HttpDataStore::Workers {
    struct Worker {
        std::shared_ptr<std::atomic<bool>> finished;
        std::jthread thread;
    };
    std::mutex mutex;
    std::vector<Worker> workers;
};

namespace {

enum class Verb : std::uint8_t { Post, Put };

struct Reply {
    DataStoreError error = DataStoreError::Network;
    std::string body;
};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

// https anywhere; plain http only where nobody else can listen in.
std::string AcceptedBase(std::string url) {
    // An empty url fails both prefix tests and returns here, so back() below has a character to
    // look at.
    if (!(StartsWith(url, "https://") || (StartsWith(url, "http://") && IsLoopbackUrl(url)))) return {};
    if (url.back() != '/') url += '/';
    return url;
}

// The id becomes a segment of the URL path, so it must not hold "/" or "?". BackendWire checks
// decoded ids by the same rule, so an object read from an answer can be saved again.
bool IsObjectId(std::string_view id) {
    if (id.empty() || id.size() > BackendObject::MaxNameLength) return false;
    for (const char c : id) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// 400 and 413 blame the request and 404 the object; the rest, such as 401 or 500, come out as
// Server.
DataStoreError ErrorOfStatus(long status) {
    if (status == 400 || status == 413) return DataStoreError::InvalidArgument;
    if (status == 404) return DataStoreError::NotFound;
    return DataStoreError::Server;
}

// Runs on the worker: sends the request and waits for it, up to the limit.
Reply Exchange(Verb verb, const std::string& url, std::string body, const std::string& applicationKey,
               const std::string& clientKey, double timeoutSeconds, const std::stop_token& stop) {
    std::vector<std::uint8_t> bytes(body.begin(), body.end());
    auto request = verb == Verb::Post ? WebRequest::Post(url, std::move(bytes), "application/json")
                                      : WebRequest::Put(url, std::move(bytes), "application/json");
    if (!request->SetRequestHeader(HttpDataStore::ApplicationKeyHeader, applicationKey) ||
        !request->SetRequestHeader(HttpDataStore::ClientKeyHeader, clientKey)) {
        return {DataStoreError::InvalidArgument, {}};  // a key with a line break in it
    }
    request->SetRequestHeader("Accept", "application/json");
    request->SetMaxBodyBytes(BackendWire::MaxBodyBytes);
    request->Send();
    // A steady clock, so that a change of the system time does not move the deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!request->isDone()) {
        // The store's destructor raises stop and then joins this thread, so the loop has to look
        // at it every round, or closing could last until the deadline.
        if (stop.stop_requested() || std::chrono::steady_clock::now() >= deadline) {
            request->Abort();
            return {DataStoreError::Network, {}};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    switch (request->result()) {
    case WebRequestResult::Success:
        // Both operations need a JSON body to decode, so another success code such as 204 counts
        // as a bad answer.
        if (request->responseCode() != 200 && request->responseCode() != 201) return {DataStoreError::BadAnswer, {}};
        return {DataStoreError::None, request->text()};
    case WebRequestResult::ProtocolError:
        return {ErrorOfStatus(request->responseCode()), {}};
    case WebRequestResult::DataProcessingError:
        return {DataStoreError::BadAnswer, {}};  // longer than any answer may be
    default:
        return {DataStoreError::Network, {}};
    }
}

}  // namespace

HttpDataStore::HttpDataStore(Options options)
    : base_(AcceptedBase(std::move(options.url))),
      applicationKey_(std::move(options.applicationKey)),
      clientKey_(std::move(options.clientKey)),
      timeoutSeconds_(options.timeoutSeconds),
      workers_(std::make_unique<Workers>()) {
    if (base_.empty()) Log::Warning("backend store: refusing an address that is neither https nor on this machine");
}

HttpDataStore::~HttpDataStore() {
    // The list is moved out under the lock, and the threads are joined when this local vector
    // goes, after the lock is released. An answer posted before its thread was joined is stopped
    // next, as requests_ is the first member destroyed.
    std::vector<Workers::Worker> workers;
    {
        std::lock_guard lock(workers_->mutex);
        workers.swap(workers_->workers);
    }
    // jthread asks each to stop and joins it.
}

bool HttpDataStore::isUsable() const { return !base_.empty(); }

namespace {

// Starts the exchange on a worker of its own; decode turns the reply's body
// into the answer on that worker, answer hands it to the caller.
template <typename Result, typename Decode, typename Callback>
void Start(HttpDataStore::Workers& workers, const std::shared_ptr<DataStoreRequest::State>& state, Verb verb,
           std::string url, std::string body, const std::string& applicationKey, const std::string& clientKey,
           double timeoutSeconds, Decode decode, Callback onDone) {
    // A server on this machine answers a headless run between two frames,
    // until the answer is posted.
    const bool awaited = IsLoopbackUrl(url);
    // Begin runs before the thread starts and End after the answer is posted, so there is no gap
    // in which the work looks done while its answer is still on the way.
    if (awaited) PendingWork::Begin();
    std::lock_guard lock(workers.mutex);
    std::erase_if(workers.workers,
                  [](const HttpDataStore::Workers::Worker& worker) { return worker.finished->load(); });
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread([state, verb, url = std::move(url), body = std::move(body), applicationKey, clientKey,
                         timeoutSeconds, decode = std::move(decode), onDone = std::move(onDone), awaited,
                         finished](std::stop_token stop) mutable {
        Reply reply = Exchange(verb, url, std::move(body), applicationKey, clientKey, timeoutSeconds, stop);
        Result result;
        result.error = reply.error;
        if (reply.error == DataStoreError::None && !decode(reply.body, result)) {
            // A fresh Result, so that nothing a failed decode left behind reaches the caller.
            result = Result{};
            result.error = DataStoreError::BadAnswer;
        }
        // This only spares a needless post; BeginAnswer decides on the main loop. Stopping a
        // handle does not cut the exchange short, it only drops the answer.
        if (!stop.stop_requested() && !state->IsStopped()) {
            DataStoreRequest::State::Post(state, [result = std::move(result), onDone = std::move(onDone)] {
                if (onDone) onDone(result);
            });
        }
        if (awaited) PendingWork::End();
        finished->store(true);
    });
    workers.workers.push_back({std::move(finished), std::move(thread)});
}

// Posting lets the caller hold the handle before the callback runs. A caller that discards the
// returned handle stops the request with it, and no answer comes.
template <typename Result, typename Callback>
DataStoreRequest Refuse(DataStoreRequestList& requests, DataStoreError error, Callback onDone) {
    auto state = requests.Make();
    DataStoreRequest::State::Post(state, [error, onDone = std::move(onDone)] {
        Result result;
        result.error = error;
        if (onDone) onDone(result);
    });
    return DataStoreRequest(state);
}

}  // namespace

DataStoreRequest HttpDataStore::Save(BackendObject object, SaveCallback onDone) {
    // Asked before the arguments are checked, so a bad argument while offline is answered with
    // Network.
    if (base_.empty() || !Network::IsReachable()) {
        return Refuse<SaveResult>(requests_, DataStoreError::Network, std::move(onDone));
    }
    const bool update = !object.objectId().empty();
    if (!BackendObject::IsValidName(object.className()) || (update && !IsObjectId(object.objectId()))) {
        return Refuse<SaveResult>(requests_, DataStoreError::InvalidArgument, std::move(onDone));
    }
    if (object.fields().size() > BackendObject::MaxFields) {
        return Refuse<SaveResult>(requests_, DataStoreError::InvalidArgument, std::move(onDone));
    }
    // Looks at every field, not just those to be written, so a bad field refuses an update even
    // when it was not changed.
    for (const auto& [name, value] : object.fields()) {
        const auto* text = std::get_if<std::string>(&value);
        if (!BackendObject::IsValidName(name) || (text && !BackendObject::IsValidText(*text))) {
            return Refuse<SaveResult>(requests_, DataStoreError::InvalidArgument, std::move(onDone));
        }
    }
    auto body = BackendWire::EncodeSaveRequest(object);
    // A single text of the full 8,388,608 bytes is within MaxTextBytes, yet its quotes, name and
    // the "fields" wrapper take the body past MaxBodyBytes, which is the same number.
    if (!body || body->size() > BackendWire::MaxBodyBytes) {
        return Refuse<SaveResult>(requests_, DataStoreError::InvalidArgument, std::move(onDone));
    }
    // Valid names need no escaping here. Class "Slot" without an id is a POST to classes/Slot;
    // with id "a1" it is a PUT to classes/Slot/a1.
    std::string url = base_ + "classes/" + object.className();
    if (update) url += "/" + object.objectId();
    auto state = requests_.Make();
    auto decode = [className = object.className()](const std::string& text, SaveResult& result) {
        auto decoded = BackendWire::DecodeObject(text);
        if (!decoded || decoded->className() != className) return false;
        // Save works on its own copy, so the caller's object gets no id from a create. Only
        // result.object carries it; saving the old object again would create a second one.
        result.object = std::move(*decoded);
        return true;
    };
    Start<SaveResult>(*workers_, state, update ? Verb::Put : Verb::Post, std::move(url), std::move(*body),
                      applicationKey_, clientKey_, timeoutSeconds_, std::move(decode), std::move(onDone));
    return DataStoreRequest(state);
}

DataStoreRequest HttpDataStore::FindEqual(std::string className, std::string field, FieldValue value,
                                          FindCallback onDone) {
    if (base_.empty() || !Network::IsReachable()) {
        return Refuse<FindResult>(requests_, DataStoreError::Network, std::move(onDone));
    }
    const auto* text = std::get_if<std::string>(&value);
    if (!BackendObject::IsValidName(className) || !BackendObject::IsValidName(field) ||
        (text && !BackendObject::IsValidText(*text))) {
        return Refuse<FindResult>(requests_, DataStoreError::InvalidArgument, std::move(onDone));
    }
    auto body = BackendWire::EncodeFindRequest(field, value);
    if (!body || body->size() > BackendWire::MaxBodyBytes) {
        return Refuse<FindResult>(requests_, DataStoreError::InvalidArgument, std::move(onDone));
    }
    auto state = requests_.Make();
    auto decode = [className](const std::string& text, FindResult& result) {
        auto decoded = BackendWire::DecodeFindAnswer(text);
        if (!decoded) return false;
        // One object of another class refuses the whole answer. An empty list passes and reaches
        // the caller as error None with no objects.
        for (const auto& object : *decoded) {
            if (object.className() != className) return false;
        }
        result.objects = std::move(*decoded);
        return true;
    };
    Start<FindResult>(*workers_, state, Verb::Post, base_ + "classes/" + className + "/find", std::move(*body),
                      applicationKey_, clientKey_, timeoutSeconds_, std::move(decode), std::move(onDone));
    return DataStoreRequest(state);
}

}  // namespace engine::backend
