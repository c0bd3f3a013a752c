#include "engine/assets/SpriteAtlasCodec.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ByteIo.h"
#include "engine/assets/PngDecoder.h"

namespace engine {
namespace {

using nlohmann::json;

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

bool ParseSprite(const json& j, AtlasSprite& s) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) return false;
    s.name = j["name"].get<std::string>();
    s.page = j.value("page", 0);
    s.pixelsPerUnit = j.value("ppu", 100.0f);
    float rect[4] = {0, 0, 0, 0};
    float pivot[2] = {0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};
    if (!j.contains("rect") || !ReadFloats(j, "rect", rect, 4) || !ReadFloats(j, "pivot", pivot, 2) ||
        !ReadFloats(j, "border", border, 4)) {
        return false;
    }
    s.rect = Rect(rect[0], rect[1], rect[2], rect[3]);
    s.pivot = {pivot[0], pivot[1]};
    s.border = {border[0], border[1], border[2], border[3]};
    return s.pixelsPerUnit > 0.0f && s.rect.width > 0.0f && s.rect.height > 0.0f;
}

}  // namespace

std::vector<std::uint8_t> SpriteAtlasCodec::Encode(const std::vector<AtlasSprite>& sprites,
                                                   const std::vector<std::vector<std::uint8_t>>& pngPages) {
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
    w.U32(static_cast<std::uint32_t>(pngPages.size()));
    for (const auto& page : pngPages) w.Block(page);
    return out;
}

std::shared_ptr<SpriteAtlas> SpriteAtlasCodec::Decode(const std::string& name, std::span<const std::uint8_t> bytes) {
    ByteReader r(bytes);
    std::string sidecarText;
    std::uint32_t pageCount = 0;
    if (!r.Block(sidecarText, r.remaining()) || !r.U32(pageCount) || pageCount > kMaxPages) return nullptr;
    std::vector<std::shared_ptr<Texture2D>> pages;
    for (std::uint32_t i = 0; i < pageCount; ++i) {
        std::span<const std::uint8_t> png;
        if (!r.Block(png, r.remaining())) return nullptr;
        auto page = PngDecoder::Decode(png);
        if (!page) return nullptr;
        page->SetName(name + "_" + std::to_string(i));
        pages.push_back(std::move(page));
    }
    const json sidecar = json::parse(sidecarText, nullptr, false);
    if (sidecar.is_discarded() || !sidecar.is_object() || !sidecar.contains("sprites") ||
        !sidecar["sprites"].is_array()) {
        return nullptr;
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
