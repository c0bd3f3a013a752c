// Pictures downloaded by the game (advert icons and the like) arrive as any
// bytes a server sends: the download must end with a texture or an error,
// and a texture must hold exactly what the capped decoder makes of them.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "LoopbackAnswer.h"
#include "engine/render/ImageDecoder.h"
#include "game/share/HttpClient.h"

using namespace LocalApplication;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& server = fuzz::LoopbackAnswer::Instance();
    server.Set(std::string(reinterpret_cast<const char*>(data), size));
    const auto task = HttpClient::DownloadTextureAsync(server.Url());
    fuzz::LoopbackAnswer::RunUntilDone(task);
    std::shared_ptr<engine::Texture2D> texture;
    try {
        texture = task.Result();
    } catch (const std::runtime_error&) {
        return 0;  // refused like a failed transfer
    }
    const auto image = engine::ImageDecoder::Decode(std::span<const std::uint8_t>(data, size));
    if (!texture || !image || texture->pixels() != image->pixels)
        fuzz::Fail("a downloaded texture differs from what the decoder makes of its bytes");
    return 0;
}
