#pragma once
// The game's way to the network: downloads and uploads awaited on the main
// loop. A transfer that fails ends the awaiting flow with an error whose
// message is the status code (0 without a response), the transport's error
// text and the response body, joined by single blanks; a cancellation ends it
// with OperationCanceledException and stops the transfer. No time-out and no
// retry: a caller that needs a bound passes a cancellation.
//
// Bodies kept in memory are capped (Max...Bytes): a longer one stops the
// transfer and fails like any other. Pictures, clips and bundles that do not
// decode fail with the status code and what was wrong.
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

#include "engine/assets/AssetBundle.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/DateTime.h"
#include "engine/net/WebRequest.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture2D.h"
#include "game/share/AudioType.h"
#include "game/share/CachedAssetBundle.h"
#include "game/share/Hash128.h"

namespace LocalApplication {

class HttpClient {
public:
    using Progress = std::function<void(float)>;
    // Receives each piece of a streamed body on the main loop; false stops
    // the transfer (the download then ends with an error).
    using ReceiveHandler = engine::WebRequest::ReceiveHandler;
    static constexpr std::string_view ServerTimeFormat = "yyyy-MM-ddTHH:mm:ss.fff";
    // Texts and bytes.
    static constexpr std::size_t MaxBodyBytes = 64u * 1024u * 1024u;
    static constexpr std::size_t MaxTextureBytes = engine::ImageDecoder::kMaxEncodedBytes;
    // A minute and a half of CD-quality PCM: far more than any sound of the game.
    static constexpr std::size_t MaxAudioClipBytes = 16u * 1024u * 1024u;
    static constexpr std::size_t MaxAssetBundleBytes = 256u * 1024u * 1024u;

    static engine::Task<std::string> DownloadTextAsync(std::string url, Progress progress = {},
                                                       engine::CancellationToken cancelToken = {});
    static engine::Task<std::vector<std::uint8_t>> DownloadBytesAsync(std::string url, Progress progress = {},
                                                                      engine::CancellationToken cancelToken = {});
    // A PNG or JPEG picture; bytes that do not decode end with an error like
    // a failed transfer. The desktop keeps every texture's pixels in memory,
    // so nonReadable changes nothing here.
    static engine::Task<std::shared_ptr<engine::Texture2D>> DownloadTextureAsync(
        std::string url, Progress progress = {}, bool nonReadable = true, engine::CancellationToken cancelToken = {});
    // A PCM WAV clip named after the address's last segment. The desktop's
    // decoder tells the format from the bytes, so type changes nothing here.
    static engine::Task<std::shared_ptr<engine::AudioClip>> DownloadAudioClipAsync(
        std::string url, Progress progress = {}, AudioType type = AudioType::MPEG,
        engine::CancellationToken cancelToken = {});

    // A bundle, named after the address's last segment without its
    // extension (or after the cache entry). A crc other than 0 must equal
    // the CRC-32 the bundle file closes with. With a version, a valid hash or
    // a cache entry the bundle is kept in the download cache: asking again
    // for the same version (hash) reads it from there without the network,
    // and another version replaces it.
    static engine::Task<std::shared_ptr<engine::AssetBundle>> DownloadAssetBundleAsync(
        std::string url, std::uint32_t crc = 0, Progress progress = {}, engine::CancellationToken cancelToken = {});
    static engine::Task<std::shared_ptr<engine::AssetBundle>> DownloadAssetBundleAsync(
        std::string url, std::uint32_t version, std::uint32_t crc, Progress progress = {},
        engine::CancellationToken cancelToken = {});
    static engine::Task<std::shared_ptr<engine::AssetBundle>> DownloadAssetBundleAsync(
        std::string url, Hash128 hash, std::uint32_t crc = 0, Progress progress = {},
        engine::CancellationToken cancelToken = {});
    static engine::Task<std::shared_ptr<engine::AssetBundle>> DownloadAssetBundleAsync(
        std::string url, CachedAssetBundle cachedAssetBundle, std::uint32_t crc = 0, Progress progress = {},
        engine::CancellationToken cancelToken = {});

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

private:
    // SendRequest, with the body gathered by a receive handler (or null) as
    // the text of the error.
    static engine::Task<void> Send(engine::WebRequest& request, Progress progress,
                                   engine::CancellationToken cancelToken, const std::vector<std::uint8_t>* body);
    struct Body {
        long responseCode = 0;
        std::vector<std::uint8_t> bytes;
    };
    // A GET whose body is gathered in memory up to maxBytes; a longer body
    // stops the transfer and fails the request.
    static engine::Task<Body> DownloadBodyAsync(std::string url, std::size_t maxBytes, Progress progress,
                                                engine::CancellationToken cancelToken);
    // The bundle from the cache (key, version), or downloaded and then
    // cached; without a key, downloaded only.
    static engine::Task<std::shared_ptr<engine::AssetBundle>> LoadAssetBundleAsync(
        std::string url, std::string name, std::string cacheKey, std::string version, std::uint32_t crc,
        Progress progress, engine::CancellationToken cancelToken);
};

}  // namespace LocalApplication
