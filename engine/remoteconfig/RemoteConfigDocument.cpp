/*
 * Turns untrusted text into a JSON object or nothing, checking the size before any parsing.
 */
#include "engine/remoteconfig/RemoteConfigDocument.h"

namespace engine {
namespace {

struct TooDeep {};

}  // namespace

std::optional<nlohmann::json> RemoteConfigDocument::Parse(std::string_view text) {
    if (text.size() > kMaxBytes) return std::nullopt;
    using Event = nlohmann::json::parse_event_t;
    // depth counts the containers around the one starting.
    auto limitDepth = [](int depth, Event event, nlohmann::json&) {
        // The outermost object starts at depth 0, so the eighth level starts at 7 and passes, and
        // the ninth throws. Returning false would only discard that value and parse on.
        if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxDepth) throw TooDeep{};
        return true;
    };
    try {
        nlohmann::json document = nlohmann::json::parse(text, limitDepth, /*allow_exceptions=*/false);
        // Malformed text gives a discarded value, which is not an object either.
        if (!document.is_object()) return std::nullopt;
        return document;
    } catch (const TooDeep&) {
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace engine
