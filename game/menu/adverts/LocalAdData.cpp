/*
 * Keeps the picture and link given at construction and hands the picture out through a coroutine
 * that awaits nothing.
 */
#include "game/menu/adverts/LocalAdData.h"

#include <utility>

namespace LocalApplication {

LocalAdData::LocalAdData(std::shared_ptr<engine::Texture2D> texture, std::string link)
    : texture_(std::move(texture)), link_(std::move(link)) {}

engine::Task<std::shared_ptr<engine::Texture2D>> LocalAdData::GetTextureAsync(engine::CancellationToken) {
    co_return texture_;
}

}  // namespace LocalApplication
