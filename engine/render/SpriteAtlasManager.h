#pragma once
// Late-bound sprite atlases: a sprite that names an atlas by tag, without
// holding it, gets it from the one handler the game registers. The handler
// answers at once through the callback it is given (null when it has no
// atlas of that tag yet, for instance while its bundle is still loading).
#include <functional>
#include <memory>
#include <string>

#include "engine/render/SpriteAtlas.h"

namespace engine {

class SpriteAtlasManager {
public:
    using Answer = std::function<void(std::shared_ptr<SpriteAtlas> atlas)>;
    using Handler = std::function<void(const std::string& tag, const Answer& answer)>;

    // There is one handler: a new one replaces the old, an empty one
    // removes it. It stays across World::Reset, as start-up registers it
    // once per process.
    static void SetAtlasRequestHandler(Handler handler);
    static bool HasAtlasRequestHandler();

    // Asks the handler for the atlas of tag; without a handler answer is not
    // called, as nobody is there to answer.
    static void RequestAtlas(const std::string& tag, const Answer& answer);
    // The atlas the handler answered with during the call; null without a
    // handler or an answer.
    static std::shared_ptr<SpriteAtlas> RequestAtlas(const std::string& tag);
};

}  // namespace engine
