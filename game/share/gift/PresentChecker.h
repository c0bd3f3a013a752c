#pragma once
// Gift links: writing a gift into a link, and reading a received token into
// the present box, then opening and placing the creature.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "game/data/save/IShareData.h"
#include "game/data/save/ShareData.h"

namespace LocalApplication {

class PresentChecker {
public:
    // A token above this is refused before any decoding.
    static constexpr std::size_t MaxTokenBytes = 4096;

    // The link of the gift: GameConst::DeepLinkUrl() + the URL-safe token;
    // empty when the gift cannot be written.
    static std::string GetShareUrl(const std::shared_ptr<Save::ShareData>& data);
    // The record framed as the save frames it; empty on failure.
    static std::vector<std::uint8_t> Serialize(const std::shared_ptr<Save::IShareData>& data);
    // The record of framed bytes after the version check; null for anything
    // that does not read. Never throws.
    static std::shared_ptr<Save::ShareData> Deserialise(std::span<const std::uint8_t> bytes);

    // The token's record (padding, either alphabet, cipher, frame); null for
    // any failure or a token above MaxTokenBytes.
    static std::shared_ptr<Save::ShareData> DecodeToken(std::string_view token);
    // The record's fields name things this game has and keep their bounds.
    static bool IsValidRecord(const Save::ShareData& data);

    enum class CheckResult { Accepted, LoadFailed, NeedUpdate, AlreadyReceived, Expired };
    // The checks of a token in their order, without dialogs or storing;
    // data is the record once it decoded.
    static CheckResult Check(std::string_view token, std::shared_ptr<Save::ShareData>& data);

    // Checks a received token; on acceptance puts the gift in the box (saved),
    // shows the arrival dialog and starts the opening when it goes. True only
    // then; every refusal shows its dialog.
    static bool CheckUrl(const std::string& url);
    // An OK dialog of the localized message, or Yes/No running action on Yes.
    static void ShowDialog(const std::string& message, std::function<void()> action = {});
    // The wrapping's opening when wrapped, then the receive window.
    static engine::Task<void> OpenAsync(std::shared_ptr<Save::ShareData> data);
    // The receive window for the gift's creature; on a field, stores and
    // places it and destroys panel (may be null). A gift no longer in the
    // box, or already among the creatures, only refreshes the box.
    static void RecievePresent(std::shared_ptr<Save::ShareData> shareData, engine::GameObject* panel);
};

}  // namespace LocalApplication
