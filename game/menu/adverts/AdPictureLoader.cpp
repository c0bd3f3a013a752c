#include "game/menu/adverts/AdPictureLoader.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "game/share/HttpClient.h"

namespace LocalApplication {
namespace {

engine::Task<std::shared_ptr<engine::Texture2D>> DownloadAdPicture(std::string url,
                                                                   engine::CancellationToken cancelToken) {
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    co_await HttpClient::DownloadAsync(
        std::move(url),
        [bytes](std::span<const std::uint8_t> piece) {
            if (piece.size() > kMaxAdPictureBytes - bytes->size()) return false;
            bytes->insert(bytes->end(), piece.begin(), piece.end());
            return true;
        },
        {}, cancelToken);
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    if (!texture->LoadImage(*bytes)) throw std::runtime_error("the advert picture could not be decoded");
    if (texture->width() > kMaxAdPictureSide || texture->height() > kMaxAdPictureSide)
        throw std::runtime_error("the advert picture is too large");
    co_return texture;
}

}  // namespace

AdPictureLoader HttpAdPictureLoader() { return DownloadAdPicture; }

}  // namespace LocalApplication
