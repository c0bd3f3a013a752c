#pragma once
// How advert pictures reach the game: one function, so that tests can put a
// fake in its place. The game's loader downloads through HttpClient and
// refuses pictures too big for an advert slot.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/render/Texture2D.h"

namespace LocalApplication {

// Yields a texture, or ends with an error (the entry then shows nothing).
using AdPictureLoader = std::function<engine::Task<std::shared_ptr<engine::Texture2D>>(
    std::string url, engine::CancellationToken cancelToken)>;

// No advert picture needs more; a longer body or a bigger picture fails.
inline constexpr std::size_t kMaxAdPictureBytes = 4u * 1024u * 1024u;
inline constexpr int kMaxAdPictureSide = 2048;

AdPictureLoader HttpAdPictureLoader();

}  // namespace LocalApplication
