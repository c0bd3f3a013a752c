#include "engine/render/SpriteAtlasManager.h"

namespace engine {
namespace {

SpriteAtlasManager::Handler& Slot() {
    static SpriteAtlasManager::Handler handler;
    return handler;
}

}  // namespace

void SpriteAtlasManager::SetAtlasRequestHandler(Handler handler) { Slot() = std::move(handler); }

bool SpriteAtlasManager::HasAtlasRequestHandler() { return static_cast<bool>(Slot()); }

void SpriteAtlasManager::RequestAtlas(const std::string& tag, const Answer& answer) {
    // A copy: the handler may replace itself while it answers.
    const Handler handler = Slot();
    if (!handler) return;
    handler(tag, answer ? answer : Answer([](std::shared_ptr<SpriteAtlas>) {}));
}

std::shared_ptr<SpriteAtlas> SpriteAtlasManager::RequestAtlas(const std::string& tag) {
    // Shared: a handler that keeps the callback and answers later must not
    // write into a call that has returned.
    auto answered = std::make_shared<std::shared_ptr<SpriteAtlas>>();
    RequestAtlas(tag, [answered](std::shared_ptr<SpriteAtlas> atlas) { *answered = std::move(atlas); });
    return std::move(*answered);
}

}  // namespace engine
