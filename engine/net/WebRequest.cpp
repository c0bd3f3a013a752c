/*
 * Runs an HTTP transfer on its own thread and publishes the outcome for the owner to poll. The
 * factories and setters fill in the request; Send copies those settings into the worker, so later
 * changes to them do not reach the transfer. libcurl calls OnHeader, OnWrite and OnProgress on the
 * worker, which use a Transfer local to that thread and the Shared state both sides hold. The
 * final result is stored in one locked step, while streamed bytes go through a queue that
 * DispatchReceived empties on the caller's thread.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/core/PendingWork.h"
#include "engine/net/LoopbackAddress.h"

namespace engine {

// The mutex guards done, result, responseCode, error, body and received. abort and progress are
// atomic because the progress callback and the owner use them mid-transfer without the lock.
// worker is touched only by the owner, in Send and the destructor.
struct WebRequest::Shared {
    mutable std::mutex mutex;
    bool done = false;
    WebRequestResult result = WebRequestResult::InProgress;
    long responseCode = 0;
    std::string error;
    std::vector<std::uint8_t> body;
    // Streamed body bytes not yet dispatched.
    std::vector<std::uint8_t> received;
    std::atomic<bool> abort{false};
    std::atomic<float> progress{0.0f};
    std::thread worker;
};

namespace {

// libcurl's global setup has to happen once before the first handle; Send calls this ahead of
// starting its worker, and call_once makes concurrent first sends wait for the one that does the
// setup.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Per-transfer state handed to the libcurl callbacks. It lives on the worker's stack for the
// length of the transfer, so its own fields need no lock; only what is reached through shared
// does. Send fills it by position, so a change in the field order must be made there as well.
struct Transfer {
    WebRequest::Shared* shared;
    std::vector<std::uint8_t> body;
    std::FILE* sink = nullptr;
    bool keepBody = true;
    bool stream = false;
    std::size_t maxBodyBytes = std::numeric_limits<std::size_t>::max();
    std::size_t bodyBytes = 0;  // arrived so far, never above the cap
    bool overCap = false;
    bool originHttps = false;
    long status = 0;  // of the response whose headers are arriving
    std::string refusedRedirect;
};

// Only text is lowered, so prefix must be passed in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// A redirect may lead to https anywhere, or to plain http on this machine
// only: a fetch must never be talked down to plain http on the network.
// A relative target stays on the current host and scheme, which the
// protocol list already vets.
bool RedirectAllowed(std::string_view location, bool originHttps) {
    std::string target(location);
    // A target such as //host/x names a host but no scheme; it gets the scheme the request began
    // with, so that it is judged like a full address rather than passing as relative.
    if (target.starts_with("//")) target = (originHttps ? "https:" : "http:") + target;
    if (target.find("://") == std::string::npos) return true;
    if (StartsWithNoCase(target, "https://")) return true;
    return StartsWithNoCase(target, "http://") && IsLoopbackUrl(target);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The token characters of a header name (RFC 9110).
bool IsHeaderName(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) continue;
        if (std::string_view("!#$%&'*+-.^_`|~").find(c) == std::string_view::npos) return false;
    }
    return true;
}

// Visible characters, spaces and tabs, and any byte of a UTF-8 sequence;
// never a line break.
bool IsHeaderValue(std::string_view value) {
    for (const char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if (u == '\t' || u >= 0x20) {
            if (u != 0x7f) continue;
        }
        return false;
    }
    return true;
}

// libcurl hands over one header line per call, without a terminating zero, for each response in a
// redirect chain. The status line comes first and sets status, which decides whether a later
// Location line counts.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) {
        line.remove_suffix(1);
    }
    if (StartsWithNoCase(line, "http/")) {
        const auto space = line.find(' ');
        transfer->status = space == std::string_view::npos ? 0 : std::atol(std::string(line.substr(space + 1)).c_str());
    } else if (transfer->status >= 300 && transfer->status < 400 && StartsWithNoCase(line, "location:")) {
        std::string_view location = line.substr(9);
        while (!location.empty() && (location.front() == ' ' || location.front() == '\t')) location.remove_prefix(1);
        if (!RedirectAllowed(location, transfer->originHttps)) {
            // Taking fewer bytes than offered stops the transfer before the hop.
            transfer->refusedRedirect = std::string(location);
            return 0;
        }
    }
    return bytes;
}

// Counts each piece against the cap, then sends it to one place: the file if there is one, else
// the handler's queue, else memory. With none of these, as for a Put from a file, the bytes are
// counted and dropped.
std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Subtracting keeps the test from overflowing, and bodyBytes never passes the cap, so the
    // difference cannot wrap. With a cap of 10 and 8 bytes in, a piece of 3 is more than the 2
    // left and is refused whole.
    if (bytes > transfer->maxBodyBytes - transfer->bodyBytes) {
        // Taking fewer bytes than offered makes libcurl stop with a write error.
        transfer->overCap = true;
        return 0;
    }
    transfer->bodyBytes += bytes;
    if (transfer->sink) return std::fwrite(data, 1, bytes, transfer->sink);
    if (transfer->stream) {
        std::lock_guard lock(transfer->shared->mutex);
        transfer->shared->received.insert(transfer->shared->received.end(), data, data + bytes);
        return bytes;
    }
    if (transfer->keepBody) transfer->body.insert(transfer->body.end(), data, data + bytes);
    return bytes;
}

// libcurl calls this again and again, even while no data moves, which is how an abort gets
// noticed; a nonzero return ends the transfer. Download figures win once the response's length is
// known, so progress can drop back after an upload: 512 of 2048 bytes received gives 0.25.
int OnProgress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) {
    auto* shared = static_cast<WebRequest::Shared*>(user);
    if (downTotal > 0) {
        shared->progress = static_cast<float>(downNow) / static_cast<float>(downTotal);
    } else if (upTotal > 0) {
        shared->progress = static_cast<float>(upNow) / static_cast<float>(upTotal);
    }
    return shared->abort ? 1 : 0;
}

}  // namespace

WebRequest::WebRequest(Method method, std::string url)
    : method_(method), url_(std::move(url)), shared_(std::make_shared<Shared>()) {}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::unique_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url)));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<std::uint8_t> body) {
    auto request = std::unique_ptr<WebRequest>(new WebRequest(Method::Post, std::move(url)));
    request->uploadBody_ = std::move(body);
    return request;
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<std::uint8_t> body,
                                             std::string contentType) {
    auto request = Post(std::move(url), std::move(body));
    request->SetRequestHeader("Content-Type", contentType);
    return request;
}

std::unique_ptr<WebRequest> WebRequest::Put(std::string url, std::vector<std::uint8_t> body, std::string contentType) {
    auto request = std::unique_ptr<WebRequest>(new WebRequest(Method::Put, std::move(url)));
    request->uploadBody_ = std::move(body);
    request->uploadFromMemory_ = true;
    request->SetRequestHeader("Content-Type", contentType);
    return request;
}

std::unique_ptr<WebRequest> WebRequest::Put(std::string url, std::filesystem::path file) {
    auto request = std::unique_ptr<WebRequest>(new WebRequest(Method::Put, std::move(url)));
    request->uploadFile_ = std::move(file);
    return request;
}

// Joining is required: destroying a joinable std::thread ends the program. Setting abort first
// cuts the wait, but the destructor still blocks until the worker has closed its files and
// published its result.
WebRequest::~WebRequest() {
    Abort();
    if (shared_->worker.joinable()) shared_->worker.join();
}

void WebRequest::SetDownloadFile(std::filesystem::path file, bool removeFileOnAbort) {
    downloadFile_ = std::move(file);
    removeFileOnAbort_ = removeFileOnAbort;
}

// Names match without regard to case, so setting "content-type" after "Content-Type" replaces the
// value and keeps the first spelling and position.
bool WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    if (!IsHeaderName(name) || !IsHeaderValue(value)) return false;
    for (auto& header : headers_) {
        if (EqualsNoCase(header.first, name)) {
            header.second = std::string(value);
            return true;
        }
    }
    headers_.emplace_back(std::string(name), std::string(value));
    return true;
}

void WebRequest::SetReceiveHandler(ReceiveHandler handler) { receiveHandler_ = std::move(handler); }

std::size_t WebRequest::MaxBodyBytes() const {
    if (maxBodyBytes_) return *maxBodyBytes_;
    return downloadFile_ ? std::numeric_limits<std::size_t>::max() : kDefaultMaxBodyBytes;
}

void WebRequest::DispatchReceived() {
    if (!receiveHandler_ || refused_) return;
    std::vector<std::uint8_t> pieces;
    {
        std::lock_guard lock(shared_->mutex);
        // Swapping under the lock and calling the handler outside it lets the worker keep
        // queueing, and lets the handler call getters that take the same mutex.
        pieces.swap(shared_->received);
    }
    if (pieces.empty() || receiveHandler_(pieces)) return;
    refused_ = true;
    Abort();
    // The last bytes may have arrived before the handler saw them: a refusal
    // still fails the request.
    std::lock_guard lock(shared_->mutex);
    // Either the worker has yet to publish and will see abort itself, or it has already stored
    // Success, which is turned into a failure here. Other outcomes keep their own error.
    if (shared_->done && shared_->result == WebRequestResult::Success) {
        shared_->result = WebRequestResult::DataProcessingError;
        shared_->error = "the receiver refused the data";
    }
}

void WebRequest::Abort() { shared_->abort = true; }

void WebRequest::Send() {
    // The worker stays joinable after it finishes, since only the destructor joins it, so a
    // request can be sent only once.
    if (shared_->worker.joinable()) return;
    GlobalInit();
    // A server on this machine answers a headless run between two frames,
    // as a bundle load does; the outside network is never waited for.
    const bool awaited = IsLoopbackUrl(url_);
    // Counted before the thread exists; the worker's End could otherwise come first.
    if (awaited) PendingWork::Begin();
    // Everything is captured by value, so the worker never touches this object; its copy of the
    // shared_ptr keeps Shared alive for it.
    shared_->worker = std::thread([shared = shared_, method = method_, url = url_, uploadBody = uploadBody_,
                                   uploadFile = uploadFile_, uploadFromMemory = uploadFromMemory_, headers = headers_,
                                   downloadFile = downloadFile_,
                                   removeFileOnAbort = removeFileOnAbort_, stream = bool(receiveHandler_),
                                   maxBodyBytes = MaxBodyBytes(), awaited] {
        Transfer transfer{shared.get(), {}, nullptr, method != Method::Put || uploadFromMemory, stream, maxBodyBytes, 0,
                          false, StartsWithNoCase(url, "https://"), 0, {}};
        WebRequestResult result = WebRequestResult::ConnectionError;
        long code = 0;
        std::string error;
        std::FILE* upload = nullptr;
        curl_slist* headerList = nullptr;
        CURL* curl = curl_easy_init();
        char errorBuffer[CURL_ERROR_SIZE] = {};
        if (!curl) {
            error = "cannot create a transfer";
        } else if (downloadFile && !(transfer.sink = std::fopen(downloadFile->c_str(), "wb"))) {
            error = "cannot write " + downloadFile->string();
        } else if (method == Method::Put && !uploadFromMemory && !(upload = std::fopen(uploadFile.c_str(), "rb"))) {
            error = "cannot read " + uploadFile.string();
        } else {
            curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
            // Only a server on this machine may redirect to plain http.
            curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, IsLoopbackUrl(url) ? "http,https" : "https");
            curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
            curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
            curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnWrite);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
            // Progress calls are off by default; without this OnProgress never runs and Abort
            // cannot stop the transfer.
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
            curl_easy_setopt(curl, CURLOPT_XFERINFODATA, shared.get());
            if (method == Method::Post) {
                curl_easy_setopt(curl, CURLOPT_POST, 1L);
                curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(uploadBody.size()));
                // libcurl does not copy the body: it reads from this vector, which the lambda owns
                // until after the transfer.
                curl_easy_setopt(curl, CURLOPT_POSTFIELDS, uploadBody.data());
            } else if (method == Method::Put && uploadFromMemory) {
                curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
                curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(uploadBody.size()));
                curl_easy_setopt(curl, CURLOPT_POSTFIELDS, uploadBody.data());
            } else if (method == Method::Put) {
                curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
                curl_easy_setopt(curl, CURLOPT_READDATA, upload);
                curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE,
                                 static_cast<curl_off_t>(std::filesystem::file_size(uploadFile)));
            }
            for (const auto& [name, value] : headers) {
                // "Name;" is libcurl's way of sending a header with an empty value.
                const std::string line = value.empty() ? name + ";" : name + ": " + value;
                // A failed append returns null and leaves the old list intact, so the head is
                // replaced only on success and can still be freed.
                if (curl_slist* grown = curl_slist_append(headerList, line.c_str())) headerList = grown;
            }
            // Without this libcurl waits for a "100 Continue" before larger bodies.
            if (method != Method::Get) {
                if (curl_slist* grown = curl_slist_append(headerList, "Expect:")) headerList = grown;
            }
            if (headerList) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
            const CURLcode status = curl_easy_perform(curl);
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
            // The order matters: passing the cap and refusing a redirect both surface as
            // CURLE_WRITE_ERROR, so they must be told apart before the status is looked at.
            if (transfer.overCap) {
                result = WebRequestResult::DataProcessingError;
                error = "the response body is longer than " + std::to_string(maxBodyBytes) + " bytes";
                transfer.body.clear();  // a refused body is not handed on, not even in part
            } else if (!transfer.refusedRedirect.empty()) {
                result = WebRequestResult::ConnectionError;
                error = "refused a redirect to " + transfer.refusedRedirect;
                transfer.body.clear();
            } else if (status != CURLE_OK) {
                // A failed file write ends as a write error; an abort ends as
                // CURLE_ABORTED_BY_CALLBACK and so counts as ConnectionError.
                result = status == CURLE_WRITE_ERROR ? WebRequestResult::DataProcessingError
                                                     : WebRequestResult::ConnectionError;
                error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(status);
            } else if (code >= 400) {
                result = WebRequestResult::ProtocolError;
                error = "HTTP/1.1 " + std::to_string(code);
            } else {
                result = WebRequestResult::Success;
            }
        }
        if (upload) std::fclose(upload);
        if (transfer.sink) {
            std::fclose(transfer.sink);
            // Runs after fclose, since some platforms cannot delete an open file, and covers a
            // status of 400 or above as well as a broken transfer.
            if (result != WebRequestResult::Success && removeFileOnAbort) {
                std::error_code ignored;
                std::filesystem::remove(*downloadFile, ignored);
            }
        }
        if (curl) curl_easy_cleanup(curl);
        curl_slist_free_all(headerList);
        {
            std::lock_guard lock(shared->mutex);
            // Catches an abort that came after the last progress call, when libcurl had already
            // reported success.
            if (shared->abort && result == WebRequestResult::Success) {
                result = WebRequestResult::DataProcessingError;
                error = "the request was aborted";
            }
            shared->result = result;
            shared->responseCode = code;
            shared->error = std::move(error);
            shared->body = std::move(transfer.body);
            if (result == WebRequestResult::Success) shared->progress = 1.0f;
            shared->done = true;
        }
        // Only once the outcome is visible, so the frame after the wait sees it.
        if (awaited) PendingWork::End();
    });
}

bool WebRequest::isDone() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->done;
}

float WebRequest::progress() const { return shared_->progress; }

WebRequestResult WebRequest::result() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->result;
}

long WebRequest::responseCode() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->responseCode;
}

std::string WebRequest::error() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->error;
}

// Returns a copy taken under the lock; it is empty until the request is done, because the worker
// moves the body in at the very end.
std::vector<std::uint8_t> WebRequest::data() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->body;
}

std::string WebRequest::text() const {
    std::lock_guard lock(shared_->mutex);
    return std::string(shared_->body.begin(), shared_->body.end());
}

}  // namespace engine
