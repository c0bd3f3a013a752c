#pragma once
// Checks that hold for every asset a bundle decoder lets through.
#include <memory>

#include "FuzzSupport.h"
#include "engine/assets/Asset.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

namespace fuzz {

// Every sprite of an atlas lies on its page; reading its corners must work.
inline void CheckAsset(const engine::Asset& asset) {
    if (auto texture = asset.As<engine::Texture2D>()) {
        if (texture->pixels().size() != static_cast<std::size_t>(texture->width()) * texture->height())
            Fail("a texture's pixels do not match its size");
    }
    if (auto atlas = asset.As<engine::SpriteAtlas>()) {
        for (const auto& sprite : atlas->GetSprites()) {
            const auto& page = sprite->texture();
            const auto& r = sprite->rect();
            if (!page || r.x < 0 || r.y < 0 || r.x + r.width > page->width() || r.y + r.height > page->height())
                Fail("an atlas sprite lies outside its page");
            page->GetPixel(static_cast<int>(r.x), static_cast<int>(r.y));
            page->GetPixel(static_cast<int>(r.x + r.width) - 1, static_cast<int>(r.y + r.height) - 1);
        }
    }
}

}  // namespace fuzz
