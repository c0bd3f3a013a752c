#include "game/share/HttpClient.h"

#include <memory>
#include <stdexcept>

#include "engine/async/PhaseAwaiter.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Log.h"
#include "engine/device/UrlOpener.h"
#include "game/core/GameConst.h"
#include "game/core/UtilNumber.h"

namespace LocalApplication {

using engine::CancellationToken;
using engine::Task;
using engine::WebRequest;

namespace {

std::runtime_error TransferError(long responseCode, const std::string& error, const std::string& body) {
    return std::runtime_error(std::to_string(responseCode) + " " + error + " " + body);
}

}  // namespace

Task<void> HttpClient::SendRequest(WebRequest& request, Progress progress, CancellationToken cancelToken) {
    cancelToken.ThrowIfCancellationRequested();
    request.Send();
    engine::PhaseAwaiter wait(
        engine::FramePhase::Update,
        [&request, &progress] {
            // Read before dispatching, so that a finished request has handed
            // over its whole body.
            const bool done = request.isDone();
            request.DispatchReceived();
            if (progress) progress(request.progress());
            return done;
        },
        cancelToken);
    co_await wait;
    if (request.result() != engine::WebRequestResult::Success) {
        throw TransferError(request.responseCode(), request.error(), request.text());
    }
}

Task<std::string> HttpClient::DownloadTextAsync(std::string url, Progress progress, CancellationToken cancelToken) {
    auto request = WebRequest::Get(std::move(url));
    co_await SendRequest(*request, std::move(progress), cancelToken);
    co_return request->text();
}

Task<std::vector<std::uint8_t>> HttpClient::DownloadBytesAsync(std::string url, Progress progress,
                                                               CancellationToken cancelToken) {
    auto request = WebRequest::Get(std::move(url));
    co_await SendRequest(*request, std::move(progress), cancelToken);
    co_return request->data();
}

Task<std::shared_ptr<engine::Texture2D>> HttpClient::DownloadTextureAsync(std::string url, Progress progress,
                                                                        bool /*nonReadable*/,
                                                                        CancellationToken cancelToken) {
    auto request = WebRequest::Get(std::move(url));
    co_await SendRequest(*request, std::move(progress), cancelToken);
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    if (!texture->LoadImage(request->data()))
        throw TransferError(request->responseCode(), "the picture could not be decoded", "");
    co_return texture;
}

Task<bool> HttpClient::DownloadAsync(std::string url, ReceiveHandler handler, Progress progress,
                                     CancellationToken cancelToken) {
    auto request = WebRequest::Get(std::move(url));
    request->SetReceiveHandler(std::move(handler));
    co_await SendRequest(*request, std::move(progress), cancelToken);
    co_return true;
}

Task<bool> HttpClient::DownloadFileAsync(std::string url, std::filesystem::path filePath, Progress progress,
                                         bool removeFileOnAbort, CancellationToken cancelToken) {
    auto request = WebRequest::Get(std::move(url));
    request->SetDownloadFile(std::move(filePath), removeFileOnAbort);
    co_await SendRequest(*request, std::move(progress), cancelToken);
    co_return true;
}

Task<bool> HttpClient::UploadFileAsync(std::string url, std::filesystem::path filePath, Progress progress,
                                       CancellationToken cancelToken) {
    auto request = WebRequest::Put(std::move(url), std::move(filePath));
    co_await SendRequest(*request, std::move(progress), cancelToken);
    co_return true;
}

Task<std::string> HttpClient::UploadAsyncText(std::string url, std::vector<std::uint8_t> data, Progress progress,
                                              CancellationToken cancelToken) {
    return UploadAsync<std::string>(std::move(url), std::move(data), std::move(progress),
                                    [](const WebRequest& request) { return request.text(); }, cancelToken);
}

Task<std::vector<std::uint8_t>> HttpClient::UploadAsyncBinary(std::string url, std::vector<std::uint8_t> data,
                                                              Progress progress, CancellationToken cancelToken) {
    return UploadAsync<std::vector<std::uint8_t>>(std::move(url), std::move(data), std::move(progress),
                                                  [](const WebRequest& request) { return request.data(); },
                                                  cancelToken);
}

std::optional<engine::DateTime> HttpClient::ParseServerTime(std::string_view text) {
    if (text.size() != ServerTimeFormat.size()) return std::nullopt;
    return engine::DateTime::TryParseExact(text, ServerTimeFormat, engine::DateTimeKind::Utc);
}

Task<std::pair<bool, engine::DateTime>> HttpClient::DownloadTimeAsync(CancellationToken cancelToken) {
    const engine::DateTime sent = engine::DeviceClock::UtcNow();
    const std::string text = co_await DownloadTextAsync(GameConst::TimeStrUrl(), {}, cancelToken);
    const auto parsed = ParseServerTime(text);
    const engine::DateTime now = engine::DeviceClock::UtcNow();
    if (!parsed) co_return std::pair{false, now};
    co_return std::pair{true, *parsed + Util::Multiple(now - sent, 0.5)};
}

void HttpClient::OpenAppDownloadUrl() {
    const std::string url = GameConst::DownloadUrl();
    if (!engine::UrlOpener::Open(url)) engine::Log::Warning("cannot open the download page ", url);
}

}  // namespace LocalApplication
