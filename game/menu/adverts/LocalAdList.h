#pragma once
// The house adverts built into the game: the text asset "LocalAdList" of
// the game-data bundle, a JSON object
//   {"adList": [{"texture": "<texture asset of the bundle>", "link": "https://..."}]}
// read on first use and kept for the run. Entries whose picture is missing
// from the bundle, or whose link is not https, are left out.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/menu/adverts/LocalAdData.h"

namespace LocalApplication {

class LocalAdList {
public:
    static constexpr const char* AssetName = "LocalAdList";
    using Entries = std::vector<std::shared_ptr<LocalAdData>>;
    using TextureLookup = std::function<std::shared_ptr<engine::Texture2D>(const std::string& name)>;

    // The built-in list; empty while the game-data bundle has not arrived
    // (it is read again on the next call then).
    static const Entries& AdList();

    // The entries of an asset's text, their pictures found by name.
    static Entries Read(std::string_view text, const TextureLookup& texture);
    // What is wrong with an asset's text, for the content checks: not an
    // object, no entries, an entry without a picture name or with a link
    // that is not https.
    static std::vector<std::string> Validate(std::string_view text);

    // Tests: a list of their own, or none (read from the bundle again).
    static void SetAdList(Entries entries);
    static void Reset();
};

}  // namespace LocalApplication
