/*
 * Packs sprite records and RGBA pages into one run of bytes and turns such bytes back into a
 * SpriteAtlas. Encode writes the JSON sidecar first, then the page count and each page's size and
 * compressed pixels; Decode reads in that same order, so a change to one must be matched in the
 * other. Decode checks all page headers before it allocates pixels, decompresses the pages in
 * parallel, and builds sprites once every page is there. One page that fails to decode rejects the
 * whole atlas.
 */
#include "engine/assets/SpriteAtlasCodec.h"

#include <lz4.h>
#include <lz4hc.h>

#include <climits>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/assets/ByteIo.h"

namespace engine {
namespace {

using nlohmann::json;

// An absent key counts as success and leaves out untouched; a present one must be an array of
// exactly n numbers. On failure out may already be partly overwritten, so callers must drop it.
bool ReadFloats(const json& j, const char* key, float* out, std::size_t n) {
    auto it = j.find(key);
    if (it == j.end()) return true;  // optional, defaults stay
    if (!it->is_array() || it->size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

// Fills s from one sidecar entry. Name and rect are required; page falls back to 0, ppu to 100,
// pivot to the centre and border to zero. The page index and the rect's fit on its page are left
// to Decode, which knows the pages.
bool ParseSprite(const json& j, AtlasSprite& s) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) return false;
    s.name = j["name"].get<std::string>();
    s.page = j.value("page", 0);
    s.pixelsPerUnit = j.value("ppu", 100.0f);
    float rect[4] = {0, 0, 0, 0};
    float pivot[2] = {0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};
    // ReadFloats accepts a missing key, so the required rect needs its own contains test.
    if (!j.contains("rect") || !ReadFloats(j, "rect", rect, 4) || !ReadFloats(j, "pivot", pivot, 2) ||
        !ReadFloats(j, "border", border, 4)) {
        return false;
    }
    s.rect = Rect(rect[0], rect[1], rect[2], rect[3]);
    s.pivot = {pivot[0], pivot[1]};
    s.border = {border[0], border[1], border[2], border[3]};
    return s.pixelsPerUnit > 0.0f && s.rect.width > 0.0f && s.rect.height > 0.0f;
}

struct StoredPage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Non-owning view: the bytes behind it must stay alive until the page is decoded.
    std::span<const std::uint8_t> block;
};

std::size_t PixelBytes(const StoredPage& p) { return static_cast<std::size_t>(p.width) * p.height * 4; }

// Runs on its own thread: nothing may escape it, so failures are a null page.
std::shared_ptr<Texture2D> DecodePage(const StoredPage& stored) noexcept {
    try {
        const std::size_t size = PixelBytes(stored);
        std::vector<Color32> pixels(size / 4);
        const int got = LZ4_decompress_safe(reinterpret_cast<const char*>(stored.block.data()),
                                            reinterpret_cast<char*>(pixels.data()), static_cast<int>(stored.block.size()),
                                            static_cast<int>(size));
        // A block that decompresses without error but comes out short is refused too, as the
        // remaining pixels would not come from the stored data.
        if (got < 0 || static_cast<std::size_t>(got) != size) return nullptr;
        auto texture = std::make_shared<Texture2D>(static_cast<int>(stored.width), static_cast<int>(stored.height),
                                                   TextureFormat::RGBA32);
        texture->SetPixels32(pixels);
        return texture;
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

std::vector<std::uint8_t> SpriteAtlasCodec::Encode(const std::vector<AtlasSprite>& sprites,
                                                   const std::vector<Page>& pages) {
    json list = json::array();
    for (const auto& s : sprites) {
        list.push_back({{"name", s.name},
                        {"page", s.page},
                        {"rect", {s.rect.x, s.rect.y, s.rect.width, s.rect.height}},
                        {"pivot", {s.pivot.x, s.pivot.y}},
                        {"border", {s.border.x, s.border.y, s.border.z, s.border.w}},
                        {"ppu", s.pixelsPerUnit}});
    }
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    w.Block(json{{"sprites", list}}.dump());
    w.U32(static_cast<std::uint32_t>(pages.size()));
    for (const auto& page : pages) {
        w.U32(static_cast<std::uint32_t>(page.width));
        w.U32(static_cast<std::uint32_t>(page.height));
        const std::size_t size = static_cast<std::size_t>(std::max(0, page.width)) * std::max(0, page.height) * 4;
        std::vector<std::uint8_t> block;
        // A 2x2 page must bring 16 bytes; otherwise the block stays empty but is still written, so
        // the page count and the pages after it stay aligned.
        if (size > 0 && page.rgba.size() == size && size <= static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE)) {
            // The high-compression coder costs the build time once; loading
            // is as fast as with the plain coder.
            block.resize(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(size))));
            const int written = LZ4_compress_HC(reinterpret_cast<const char*>(page.rgba.data()),
                                                reinterpret_cast<char*>(block.data()), static_cast<int>(size),
                                                static_cast<int>(block.size()), LZ4HC_CLEVEL_DEFAULT);
            block.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
        }
        w.Block(block);
    }
    return out;
}

std::shared_ptr<SpriteAtlas> SpriteAtlasCodec::Decode(const std::string& name, std::span<const std::uint8_t> bytes) {
    ByteReader r(bytes);
    std::string sidecarText;
    std::uint32_t pageCount = 0;
    if (!r.Block(sidecarText, r.remaining()) || !r.U32(pageCount) || pageCount > kMaxPages) return nullptr;
    std::vector<StoredPage> stored(pageCount);
    for (auto& page : stored) {
        if (!r.U32(page.width) || !r.U32(page.height) || !r.Block(page.block, r.remaining())) return nullptr;
        // The side limits come first, since they keep PixelBytes at or below 4096 x 4096 x 4 =
        // 67108864, which fits the int sizes LZ4 takes. By the expansion test a 64x64 page, 16384
        // bytes, needs a block of at least 64 bytes: 64 x 255 + 64 = 16384, while 63 gives only
        // 16129.
        if (page.width < 1 || page.height < 1 || page.width > kMaxPageSide || page.height > kMaxPageSide ||
            page.block.empty() || page.block.size() > static_cast<std::size_t>(INT_MAX) ||
            PixelBytes(page) > page.block.size() * kMaxExpansion + 64) {
            return nullptr;
        }
    }
    if (r.remaining() != 0) return nullptr;
    // Parses without exceptions: malformed text comes back as a discarded value.
    const json sidecar = json::parse(sidecarText, nullptr, false);
    if (sidecar.is_discarded() || !sidecar.is_object() || !sidecar.contains("sprites") ||
        !sidecar["sprites"].is_array()) {
        return nullptr;
    }

    std::vector<std::shared_ptr<Texture2D>> pages(pageCount);
    {
        // The first page decodes on this thread, the others beside it.
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < stored.size(); ++i) {
            // Each helper writes only its own element and pages is not resized meanwhile, so no
            // lock is needed. i is captured by value because the loop moves on.
            helpers.emplace_back([&pages, &stored, i] { pages[i] = DecodePage(stored[i]); });
        }
        if (!stored.empty()) pages[0] = DecodePage(stored[0]);
    }
    // The helpers joined when the block above closed, so every page is final here; a null one
    // marks a failed decode.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i]) return nullptr;
        pages[i]->SetName(name + "_" + std::to_string(i));
    }

    auto atlas = std::make_shared<SpriteAtlas>(name);
    for (const auto& j : sidecar["sprites"]) {
        AtlasSprite s;
        if (!ParseSprite(j, s) || s.page < 0 || s.page >= static_cast<int>(pages.size())) return nullptr;
        const auto& page = pages[static_cast<std::size_t>(s.page)];
        if (s.rect.x < 0 || s.rect.y < 0 || s.rect.xMax() > page->width() || s.rect.yMax() > page->height()) {
            return nullptr;
        }
        auto sprite = Sprite::Create(page, s.rect, s.pivot, s.pixelsPerUnit, s.border);
        sprite->SetName(s.name);
        atlas->Add(sprite);
    }
    return atlas;
}

}  // namespace engine
