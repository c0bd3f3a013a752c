#pragma once
// The game's way to the network: downloads and uploads awaited on the main
// loop. A transfer that fails ends the awaiting flow with an error whose
// message is the status code (0 without a response), the transport's error
// text and the response body, joined by single blanks; a cancellation ends it
// with OperationCanceledException and stops the transfer. No time-out and no
// retry: a caller that needs a bound passes a cancellation.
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

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/device/DateTime.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"

namespace LocalApplication {

class HttpClient {
public:
    using Progress = std::function<void(float)>;
    // Receives each piece of a streamed body on the main loop; false stops
    // the transfer (the download then ends with an error).
    using ReceiveHandler = engine::WebRequest::ReceiveHandler;
    static constexpr std::string_view ServerTimeFormat = "yyyy-MM-ddTHH:mm:ss.fff";

    static engine::Task<std::string> DownloadTextAsync(std::string url, Progress progress = {},
                                                       engine::CancellationToken cancelToken = {});
    static engine::Task<std::vector<std::uint8_t>> DownloadBytesAsync(std::string url, Progress progress = {},
                                                                      engine::CancellationToken cancelToken = {});
    // A PNG or JPEG picture; bytes that do not decode end with an error like
    // a failed transfer. The desktop keeps every texture's pixels in memory,
    // so nonReadable changes nothing here.
    static engine::Task<std::shared_ptr<engine::Texture2D>> DownloadTextureAsync(
        std::string url, Progress progress = {}, bool nonReadable = true, engine::CancellationToken cancelToken = {});
    // Streams the body into handler as it arrives.
    static engine::Task<bool> DownloadAsync(std::string url, ReceiveHandler handler, Progress progress = {},
                                            engine::CancellationToken cancelToken = {});
    // Streams the body into filePath; with removeFileOnAbort a transfer that
    // does not finish leaves no partial file.
    static engine::Task<bool> DownloadFileAsync(std::string url, std::filesystem::path filePath,
                                                Progress progress = {}, bool removeFileOnAbort = true,
                                                engine::CancellationToken cancelToken = {});
    // PUT of the file; no response body is kept.
    static engine::Task<bool> UploadFileAsync(std::string url, std::filesystem::path filePath,
                                              Progress progress = {}, engine::CancellationToken cancelToken = {});
    // POST of the raw bytes; func makes the result of the finished request.
    template <class T>
    static engine::Task<T> UploadAsync(std::string url, std::vector<std::uint8_t> data, Progress progress,
                                       std::function<T(const engine::WebRequest&)> func,
                                       engine::CancellationToken cancelToken = {}) {
        auto request = engine::WebRequest::Post(std::move(url), std::move(data));
        co_await SendRequest(*request, std::move(progress), cancelToken);
        co_return func(*request);
    }
    static engine::Task<std::string> UploadAsyncText(std::string url, std::vector<std::uint8_t> data,
                                                     Progress progress = {},
                                                     engine::CancellationToken cancelToken = {});
    static engine::Task<std::vector<std::uint8_t>> UploadAsyncBinary(std::string url, std::vector<std::uint8_t> data,
                                                                     Progress progress = {},
                                                                     engine::CancellationToken cancelToken = {});

    // Sends the request and waits for it, checked once per frame.
    static engine::Task<void> SendRequest(engine::WebRequest& request, Progress progress = {},
                                          engine::CancellationToken cancelToken = {});

    // (true, server time + half the round trip), or (false, the device's UTC
    // time) when the answer is not exactly in ServerTimeFormat.
    static engine::Task<std::pair<bool, engine::DateTime>> DownloadTimeAsync(
        engine::CancellationToken cancelToken = {});
    // The whole text in ServerTimeFormat as UTC, or nothing.
    static std::optional<engine::DateTime> ParseServerTime(std::string_view text);

    // Opens the app's download page in the system's browser; returns at once.
    static void OpenAppDownloadUrl();
};

}  // namespace LocalApplication
