#include "game/share/HttpClient.h"

#include <memory>
#include <stdexcept>

#include "engine/async/PhaseAwaiter.h"
#include "engine/device/DeviceClock.h"
#include "game/core/GameConst.h"
#include "game/core/UtilNumber.h"

namespace LocalApplication {

using engine::CancellationToken;
using engine::Task;
using engine::WebRequest;

Task<void> HttpClient::SendRequest(WebRequest& request, Progress progress, CancellationToken cancelToken) {
    cancelToken.ThrowIfCancellationRequested();
    request.Send();
    engine::PhaseAwaiter wait(
        engine::FramePhase::Update,
        [&request, &progress] {
            if (progress) progress(request.progress());
            return request.isDone();
        },
        cancelToken);
    co_await wait;
    if (request.result() != engine::WebRequestResult::Success) {
        throw std::runtime_error(std::to_string(request.responseCode()) + " " + request.error() + " " +
                                 request.text());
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
    auto request = WebRequest::Post(std::move(url), std::move(data));
    co_await SendRequest(*request, std::move(progress), cancelToken);
    co_return request->text();
}

Task<std::vector<std::uint8_t>> HttpClient::UploadAsyncBinary(std::string url, std::vector<std::uint8_t> data,
                                                              Progress progress, CancellationToken cancelToken) {
    auto request = WebRequest::Post(std::move(url), std::move(data));
    co_await SendRequest(*request, std::move(progress), cancelToken);
    co_return request->data();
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

}  // namespace LocalApplication
