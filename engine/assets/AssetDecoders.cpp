/*
 * Maps kind tags to decoder functions and runs the matching one on a bundle entry. The table is
 * shared by the whole process and guarded by a mutex, since Register and Decode may be called from
 * different threads. Each built-in decoder wraps its result with Asset::Of, which turns a null
 * value into a null asset, so a failed decode passes through without a check of its own.
 */
#include "engine/assets/AssetDecoders.h"

#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/assets/Material.h"
#include "engine/assets/PngDecoder.h"
#include "engine/assets/SpriteAtlasCodec.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"

namespace engine {
namespace {

std::shared_ptr<Asset> DecodeText(const BundleEntry& e) {
    return Asset::Of<TextAsset>(e.name, e.type, std::make_shared<TextAsset>(e.name, e.bytes));
}

std::shared_ptr<Asset> DecodeTexture(const BundleEntry& e) {
    auto texture = PngDecoder::Decode(e.bytes);
    // The PNG decoder gets just the bytes, so the name is set afterwards.
    if (texture) texture->SetName(e.name);
    return Asset::Of<Texture2D, Texture>(e.name, e.type, texture);
}

std::shared_ptr<Asset> DecodeAtlas(const BundleEntry& e) {
    return Asset::Of<SpriteAtlas>(e.name, e.type, SpriteAtlasCodec::Decode(e.name, e.bytes));
}

std::shared_ptr<Asset> DecodeTemplate(const BundleEntry& e) {
    return Asset::Of<TemplateAsset>(e.name, e.type, std::make_shared<TemplateAsset>(e.name));
}

std::shared_ptr<Asset> DecodeMaterial(const BundleEntry& e) {
    // With exceptions turned off, bad JSON comes back as a discarded value.
    const auto j = nlohmann::json::parse(e.bytes.begin(), e.bytes.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("shader") || !j["shader"].is_string()) return nullptr;
    Color color(1.0f, 1.0f, 1.0f, 1.0f);
    if (j.contains("color")) {
        const auto& c = j["color"];
        if (!c.is_array() || c.size() != 4) return nullptr;
        // get throws when a component is not a number; AssetDecoders::Decode catches that and
        // returns null.
        color = Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>());
    }
    return Asset::Of<Material>(e.name, e.type,
                               std::make_shared<Material>(e.name, j["shader"].get<std::string>(), color));
}

struct Decoders {
    std::mutex mutex;
    std::map<std::string, AssetDecoders::Decoder> byType{
        {"texture", DecodeTexture}, {"atlas", DecodeAtlas},         {"text", DecodeText},
        {"template", DecodeTemplate}, {"material", DecodeMaterial},
    };
};

// Built on first use, so Register also works during static initialization of other files.
Decoders& TheDecoders() {
    static Decoders decoders;
    return decoders;
}

}  // namespace

void AssetDecoders::Register(const std::string& type, Decoder decoder) {
    Decoders& d = TheDecoders();
    std::lock_guard lock(d.mutex);
    // An empty decoder removes the kind, whose entries then decode as text.
    if (decoder) {
        d.byType[type] = std::move(decoder);
    } else {
        d.byType.erase(type);
    }
}

std::shared_ptr<Asset> AssetDecoders::Decode(const BundleEntry& entry) {
    // The decoder is copied under the lock and called after its release, so slow decodes on
    // several threads don't wait for each other and a decoder may itself call Register.
    Decoder decoder;
    {
        Decoders& d = TheDecoders();
        std::lock_guard lock(d.mutex);
        auto it = d.byType.find(entry.type);
        decoder = it != d.byType.end() ? it->second : Decoder(DecodeText);
    }
    try {
        return decoder(entry);
    } catch (...) {
        // A malformed entry (bad JSON types and the like) is damage, not a crash.
        return nullptr;
    }
}

}  // namespace engine
