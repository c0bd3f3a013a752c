/*
 * Downloads a picture, decodes it into a texture and checks its limits, throwing a runtime_error
 * where one is broken; the error reaches whoever awaits the task.
 */
#include "game/menu/adverts/AdPictureLoader.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "game/share/HttpClient.h"

namespace LocalApplication {
namespace {

engine::Task<std::shared_ptr<engine::Texture2D>> DownloadAdPicture(std::string url,
                                                                   engine::CancellationToken cancelToken) {
    const std::vector<std::uint8_t> bytes = co_await HttpClient::DownloadBytesAsync(std::move(url), {}, cancelToken);
    // The length is checked before decoding; exactly 4 MiB still passes.
    if (bytes.size() > kMaxAdPictureBytes) throw std::runtime_error("the advert picture is too long");
    // The 1 by 1 size is only a start: LoadImage gives the texture the picture's own size.
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    if (!texture->LoadImage(bytes)) throw std::runtime_error("the advert picture could not be decoded");
    // Checked after decoding, when the size is known: 2048 passes, 2049 fails.
    if (texture->width() > kMaxAdPictureSide || texture->height() > kMaxAdPictureSide)
        throw std::runtime_error("the advert picture is too large");
    co_return texture;
}

}  // namespace

AdPictureLoader HttpAdPictureLoader() { return DownloadAdPicture; }

}  // namespace LocalApplication
