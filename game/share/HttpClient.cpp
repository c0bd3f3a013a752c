/*
 * Runs web transfers as coroutines driven by the main loop. Send does the waiting: it starts a
 * request, hands over received data in the Update phase and throws unless the result is Success.
 * DownloadBodyAsync builds on it to collect a size-capped body in memory, which the text, bytes,
 * texture, audio and bundle downloads then convert. Bundles pass through LoadAssetBundleAsync,
 * which tries AssetBundleCache before the network and stores only what CheckedBundle accepted.
 */
#include "game/share/HttpClient.h"

#include <memory>
#include <stdexcept>

#include "engine/async/PhaseAwaiter.h"
#include "game/share/AssetBundleCache.h"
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

// Joins the parts with spaces, as in "404 Not Found" followed by the body. Decoding failures use
// it too, with an empty body, so a message may begin with 200 although the download is reported as
// failed.
std::runtime_error TransferError(long responseCode, const std::string& error, const std::string& body) {
    return std::runtime_error(std::to_string(responseCode) + " " + error + " " + body);
}

// The last segment of an address's path, without its extension.
std::string NameFromUrl(std::string_view url) {
    // The query and fragment go first, so that a slash or dot inside them is not mistaken for one
    // of the path: "a/menu.ab?v=1.2" becomes "a/menu.ab", then "menu.ab", then "menu". An address
    // ending in a slash gives an empty name.
    url = url.substr(0, url.find_first_of("?#"));
    const auto slash = url.rfind('/');
    if (slash != std::string_view::npos) url.remove_prefix(slash + 1);
    const auto dot = url.rfind('.');
    // A leading dot does not count as the start of an extension: ".bundle" stays whole instead of
    // becoming empty.
    if (dot != std::string_view::npos && dot > 0) url = url.substr(0, dot);
    return std::string(url);
}

// The bundle, or null with error saying why: it does not decode, or its
// closing CRC-32 (which the reader has checked against the rest) is not
// the one asked for.
std::shared_ptr<engine::AssetBundle> CheckedBundle(std::string name, const std::vector<std::uint8_t>& bytes,
                                                   std::uint32_t crc, std::string& error) {
    std::string why;
    auto bundle = engine::AssetBundle::Decode(std::move(name), bytes, &why);
    if (!bundle) {
        error = "the asset bundle could not be loaded: " + why;
        return nullptr;
    }
    // A crc of 0 means that no particular one is asked for, so a bundle that decodes is accepted.
    if (crc != 0) {
        std::uint32_t closing = 0;
        // The closing four bytes are read lowest first: 78 56 34 12 gives 0x12345678. Taking
        // size() - 4 relies on Decode having refused anything too short to hold them.
        for (std::size_t i = 0; i < 4; ++i) closing |= std::uint32_t{bytes[bytes.size() - 4 + i]} << (8 * i);
        if (closing != crc) {
            error = "the asset bundle's CRC does not match";
            return nullptr;
        }
    }
    return bundle;
}

}  // namespace

Task<void> HttpClient::SendRequest(WebRequest& request, Progress progress, CancellationToken cancelToken) {
    // No body is collected on this path, so an error message takes its text from the request.
    co_await Send(request, std::move(progress), cancelToken, nullptr);
}

Task<void> HttpClient::Send(WebRequest& request, Progress progress, CancellationToken cancelToken,
                            const std::vector<std::uint8_t>* body) {
    // A token cancelled beforehand stops here, before anything is sent. The request and body are
    // used by reference across the wait below, so the caller has to keep both alive until the task
    // ends.
    cancelToken.ThrowIfCancellationRequested();
    request.Send();
    engine::PhaseAwaiter wait(
        engine::FramePhase::Update,
        [&request, &progress] {
            // Read before dispatching, so that a finished request has handed
            // over its whole body.
            const bool done = request.isDone();
            request.DispatchReceived();
            // Reported at each poll, the last one included, so a final value arrives even when the
            // transfer then turns out to have failed.
            if (progress) progress(request.progress());
            return done;
        },
        cancelToken);
    co_await wait;
    if (request.result() != engine::WebRequestResult::Success) {
        // When a receive handler has gathered the data, the server's error text is in body, so it
        // is read from there.
        throw TransferError(request.responseCode(), request.error(),
                            body ? std::string(body->begin(), body->end()) : request.text());
    }
}

Task<HttpClient::Body> HttpClient::DownloadBodyAsync(std::string url, std::size_t maxBytes, Progress progress,
                                                     CancellationToken cancelToken) {
    std::vector<std::uint8_t> bytes;
    auto request = WebRequest::Get(std::move(url));
    // The worker stops at the same cap, so a stalled main loop queues no more.
    request->SetMaxBodyBytes(maxBytes);
    // Runs on the main loop while Send waits, never after.
    request->SetReceiveHandler([&bytes, maxBytes](std::span<const std::uint8_t> piece) {
        // Each piece is checked before it is added, so bytes.size() stays within maxBytes and the
        // subtraction cannot wrap. With a cap of 100 and 90 bytes held, a piece of 10 fits and one
        // of 11 is refused.
        if (piece.size() > maxBytes - bytes.size()) return false;
        bytes.insert(bytes.end(), piece.begin(), piece.end());
        return true;
    });
    co_await Send(*request, std::move(progress), cancelToken, &bytes);
    // The response code travels with the bytes so that a later decoding failure can still report
    // it.
    co_return Body{request->responseCode(), std::move(bytes)};
}

Task<std::string> HttpClient::DownloadTextAsync(std::string url, Progress progress, CancellationToken cancelToken) {
    const Body body = co_await DownloadBodyAsync(std::move(url), MaxBodyBytes, std::move(progress), cancelToken);
    // The bytes become the string unchanged; no character set is converted.
    co_return std::string(body.bytes.begin(), body.bytes.end());
}

Task<std::vector<std::uint8_t>> HttpClient::DownloadBytesAsync(std::string url, Progress progress,
                                                               CancellationToken cancelToken) {
    Body body = co_await DownloadBodyAsync(std::move(url), MaxBodyBytes, std::move(progress), cancelToken);
    co_return std::move(body.bytes);
}

Task<std::shared_ptr<engine::Texture2D>> HttpClient::DownloadTextureAsync(std::string url, Progress progress,
                                                                        bool /*nonReadable*/,
                                                                        CancellationToken cancelToken) {
    const Body body = co_await DownloadBodyAsync(std::move(url), MaxTextureBytes, std::move(progress), cancelToken);
    // The real size is known only once LoadImage has read the bytes, so the texture starts at 1 x
    // 1.
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    if (!texture->LoadImage(body.bytes)) throw TransferError(body.responseCode, "the picture could not be decoded", "");
    co_return texture;
}

Task<std::shared_ptr<engine::AudioClip>> HttpClient::DownloadAudioClipAsync(std::string url, Progress progress,
                                                                          AudioType /*type*/,
                                                                          CancellationToken cancelToken) {
    // The name has to be taken before url is moved into the download.
    std::string name = NameFromUrl(url);
    Body body = co_await DownloadBodyAsync(std::move(url), MaxAudioClipBytes, std::move(progress), cancelToken);
    const long responseCode = body.responseCode;
    auto clip = engine::AudioClip::FromWav(std::move(name), std::move(body.bytes));
    if (!clip) throw TransferError(responseCode, "the audio clip could not be decoded", "");
    co_return clip;
}

Task<std::shared_ptr<engine::AssetBundle>> HttpClient::DownloadAssetBundleAsync(std::string url, std::uint32_t crc,
                                                                              Progress progress,
                                                                              CancellationToken cancelToken) {
    std::string name = NameFromUrl(url);
    // An empty key and version switch the cache off, so this overload goes to the network each
    // time. Returning the task directly works because LoadAssetBundleAsync takes its strings by
    // value and keeps them in its own frame.
    return LoadAssetBundleAsync(std::move(url), std::move(name), {}, {}, crc, std::move(progress), cancelToken);
}

Task<std::shared_ptr<engine::AssetBundle>> HttpClient::DownloadAssetBundleAsync(std::string url,
                                                                              std::uint32_t version,
                                                                              std::uint32_t crc, Progress progress,
                                                                              CancellationToken cancelToken) {
    std::string name = NameFromUrl(url);
    // Copied while url is still whole. The full address is the key, query included, so the same
    // path with another query is cached apart.
    std::string key = url;
    // The "v" is no hexadecimal digit, so version 12, stored as "v12", can never match a hash kept
    // under the same key.
    return LoadAssetBundleAsync(std::move(url), std::move(name), std::move(key), "v" + std::to_string(version), crc,
                                std::move(progress), cancelToken);
}

Task<std::shared_ptr<engine::AssetBundle>> HttpClient::DownloadAssetBundleAsync(std::string url, Hash128 hash,
                                                                              std::uint32_t crc, Progress progress,
                                                                              CancellationToken cancelToken) {
    std::string name = NameFromUrl(url);
    std::string key = url;
    // An invalid hash names no version: nothing is cached.
    return LoadAssetBundleAsync(std::move(url), std::move(name), std::move(key),
                                hash.isValid() ? hash.ToString() : std::string(), crc, std::move(progress),
                                cancelToken);
}

Task<std::shared_ptr<engine::AssetBundle>> HttpClient::DownloadAssetBundleAsync(std::string url,
                                                                              CachedAssetBundle cachedAssetBundle,
                                                                              std::uint32_t crc, Progress progress,
                                                                              CancellationToken cancelToken) {
    // An unnamed entry still gets a readable bundle name from the address, but that name is not
    // used as the cache key.
    std::string name = cachedAssetBundle.name.empty() ? NameFromUrl(url) : cachedAssetBundle.name;
    const std::string version = cachedAssetBundle.hash.isValid() ? cachedAssetBundle.hash.ToString() : std::string();
    // Keyed by the entry's name rather than the address, so two addresses given the same name and
    // hash share one stored copy. An empty name leaves the key empty, and nothing is cached.
    return LoadAssetBundleAsync(std::move(url), std::move(name), std::move(cachedAssetBundle.name), version, crc,
                                std::move(progress), cancelToken);
}

Task<std::shared_ptr<engine::AssetBundle>> HttpClient::LoadAssetBundleAsync(std::string url, std::string name,
                                                                          std::string cacheKey, std::string version,
                                                                          std::uint32_t crc, Progress progress,
                                                                          CancellationToken cancelToken) {
    // Checked here as well as in Send, because a cache hit returns without reaching Send.
    cancelToken.ThrowIfCancellationRequested();
    // Caching needs both parts; if either is empty, the lookup and the store are both skipped.
    const bool cached = !cacheKey.empty() && !version.empty();
    std::string error;
    if (cached) {
        if (const auto bytes = AssetBundleCache::Find(cacheKey, version)) {
            // The name is copied, not moved, because the download below needs it again if this
            // copy is rejected.
            if (auto bundle = CheckedBundle(name, *bytes, crc, error)) {
                // A hit has no transfer to follow, so progress jumps straight to complete.
                if (progress) progress(1.0f);
                co_return bundle;
            }
            // A damaged copy (or one of another CRC) is fetched anew.
            AssetBundleCache::Remove(cacheKey, version);
        }
    }
    const Body body = co_await DownloadBodyAsync(std::move(url), MaxAssetBundleBytes, std::move(progress),
                                                 cancelToken);
    auto bundle = CheckedBundle(std::move(name), body.bytes, crc, error);
    if (!bundle) throw TransferError(body.responseCode, error, "");
    // Storing waits until the check has passed: Store drops the key's other versions, so a bad
    // download must not get this far and push out a good copy.
    if (cached) AssetBundleCache::Store(cacheKey, version, body.bytes);
    co_return bundle;
}

Task<bool> HttpClient::DownloadAsync(std::string url, ReceiveHandler handler, Progress progress,
                                     CancellationToken cancelToken) {
    auto request = WebRequest::Get(std::move(url));
    request->SetReceiveHandler(std::move(handler));
    co_await SendRequest(*request, std::move(progress), cancelToken);
    // Failure leaves as an exception from SendRequest, so a caller that gets a value gets true.
    co_return true;
}

Task<bool> HttpClient::DownloadFileAsync(std::string url, std::filesystem::path filePath, Progress progress,
                                         bool removeFileOnAbort, CancellationToken cancelToken) {
    auto request = WebRequest::Get(std::move(url));
    // The request is given the target file itself, so the body is not gathered here as in
    // DownloadBodyAsync.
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
    // The lambda picks the form of the result: text here, raw bytes in UploadAsyncBinary.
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
    // The answer must be exactly as long as the format, so even a trailing line break gives
    // nothing.
    if (text.size() != ServerTimeFormat.size()) return std::nullopt;
    return engine::DateTime::TryParseExact(text, ServerTimeFormat, engine::DateTimeKind::Utc);
}

Task<std::pair<bool, engine::DateTime>> HttpClient::DownloadTimeAsync(CancellationToken cancelToken) {
    // The device clock is read before and after the request to measure the round trip. If it took
    // 400 ms, 200 ms are added to the server's time, taking both directions as equally long.
    const engine::DateTime sent = engine::DeviceClock::UtcNow();
    const std::string text = co_await DownloadTextAsync(GameConst::TimeStrUrl(), {}, cancelToken);
    const auto parsed = ParseServerTime(text);
    const engine::DateTime now = engine::DeviceClock::UtcNow();
    // An unreadable answer gives false with the device's own time. A failed download does not come
    // this far, since it throws.
    if (!parsed) co_return std::pair{false, now};
    // Half the round trip is added; an answer at the calendar's end stays there.
    const engine::TimeSpan halfTrip = Util::Multiple(now - sent, 0.5);
    // Compares against the ticks still left, because adding first could pass MaxTicks.
    if (halfTrip.Ticks() > engine::DateTime::MaxTicks - parsed->Ticks())
        co_return std::pair{true, engine::DateTime(engine::DateTime::MaxTicks, parsed->Kind())};
    co_return std::pair{true, *parsed + halfTrip};
}

void HttpClient::OpenAppDownloadUrl() {
    const std::string url = GameConst::DownloadUrl();
    // A failure to open is only logged; the caller is not told.
    if (!engine::UrlOpener::Open(url)) engine::Log::Warning("cannot open the download page ", url);
}

}  // namespace LocalApplication
