#pragma once
// One advert entry with a picture and a link, remote or built in.
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/render/Texture2D.h"

namespace LocalApplication {

class IAdData {
public:
    virtual ~IAdData() = default;

    // The address a tap opens.
    virtual const std::string& linkUrl() const = 0;
    // The picture is at hand without a download.
    virtual bool isLoaded() const = 0;
    // The picture; a failed download or a cancellation ends the flow with
    // its error.
    virtual engine::Task<std::shared_ptr<engine::Texture2D>> GetTextureAsync(
        engine::CancellationToken cancelToken = {}) = 0;
};

}  // namespace LocalApplication
