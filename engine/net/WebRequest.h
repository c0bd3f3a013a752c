#pragma once
// One HTTP request, sent by libcurl on a worker thread of its own. The main
// loop looks at the outcome through the getters (they never block on the
// transfer); a request that is destroyed or aborted while it runs stops its
// transfer. Not copyable; owned by whoever sends it.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/WebRequestResult.h"

namespace engine {

class WebRequest {
public:
    // The longest response body a request keeps in memory or queues for a
    // receive handler unless told otherwise; a file download has no limit
    // of its own.
    static constexpr std::size_t kDefaultMaxBodyBytes = 256u * 1024u * 1024u;

    static std::unique_ptr<WebRequest> Get(std::string url);
    // The raw bytes as the body, response kept in memory.
    static std::unique_ptr<WebRequest> Post(std::string url, std::vector<std::uint8_t> body);
    // The same with a "Content-Type" header.
    static std::unique_ptr<WebRequest> Post(std::string url, std::vector<std::uint8_t> body, std::string contentType);
    // The file's bytes as the body; no response body is kept.
    static std::unique_ptr<WebRequest> Put(std::string url, std::filesystem::path file);
    // The raw bytes as the body with a "Content-Type" header, response kept
    // in memory.
    static std::unique_ptr<WebRequest> Put(std::string url, std::vector<std::uint8_t> body, std::string contentType);

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    // Before Send: sends the header with the request, replacing one of the
    // same name set before (and the transport's own, such as "User-Agent").
    // A name that is not a header token or a value with a line break or
    // another control character is refused (false), so that no caller can
    // smuggle a header in; the value is never logged.
    bool SetRequestHeader(std::string_view name, std::string_view value);

    // Before Send: stream the response body into the file instead of memory;
    // with removeFileOnAbort an aborted or failed transfer deletes it.
    void SetDownloadFile(std::filesystem::path file, bool removeFileOnAbort = true);
    // Before Send: hand the response body to the handler piece by piece
    // instead of keeping it; false from the handler aborts the transfer.
    using ReceiveHandler = std::function<bool(std::span<const std::uint8_t>)>;
    void SetReceiveHandler(ReceiveHandler handler);
    // Before Send: the longest response body taken, wherever it goes. The
    // bytes are counted as they arrive, so a longer body stops the transfer
    // at once and fails the request (DataProcessingError), before it can
    // fill memory or the disk.
    void SetMaxBodyBytes(std::size_t maxBytes) { maxBodyBytes_ = maxBytes; }
    // Passes the pieces that arrived since the last call to the receive
    // handler, on the calling (main) thread. Once isDone was seen true, one
    // more call delivers the rest of the body.
    void DispatchReceived();
    // Starts the transfer; a second call does nothing.
    void Send();
    void Abort();

    const std::string& url() const { return url_; }
    bool isDone() const;
    // 0 to 1 of the download (of the upload while it is one).
    float progress() const;
    WebRequestResult result() const;
    // 0 until a response arrived.
    long responseCode() const;
    // The transport's error text, empty on success.
    std::string error() const;
    // The response body (empty when it went to a file or was not kept).
    std::vector<std::uint8_t> data() const;
    std::string text() const;

    struct Shared;

private:
    enum class Method : std::uint8_t { Get, Post, Put };
    WebRequest(Method method, std::string url);
    std::size_t MaxBodyBytes() const;

    Method method_;
    std::string url_;
    std::vector<std::uint8_t> uploadBody_;
    bool uploadFromMemory_ = false;  // a Put of bytes rather than of a file
    std::vector<std::pair<std::string, std::string>> headers_;
    std::filesystem::path uploadFile_;
    std::optional<std::filesystem::path> downloadFile_;
    bool removeFileOnAbort_ = true;
    ReceiveHandler receiveHandler_;
    std::optional<std::size_t> maxBodyBytes_;
    bool refused_ = false;  // the handler refused a piece: nothing more is handed on
    std::shared_ptr<Shared> shared_;
};

}  // namespace engine
