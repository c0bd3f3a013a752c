#pragma once
// What the title asks of later parts of the game: the in-app web view for
// the terms of use (until it exists the page opens in the system's
// browser), and the data transfer: the code this device issued, cancelling
// it, redeeming another device's code and starting afresh. Until the
// transfer is filled in no code is ever pending and the title's transfer
// control is disabled.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/device/DateTime.h"

namespace LocalApplication {

class TitleSceneServices {
public:
    // A code issued on this device and still waiting to be redeemed.
    struct PendingTransfer {
        std::string code;
        std::int64_t utcTicks = 0;  // when it was issued
    };
    // What the title tells the player about a request's end.
    enum class TransferAnswer { Success, NetworkError, VersionError, Failed };
    using AnswerCallback = std::function<void(TransferAnswer)>;
    // Stops a running request: its answer never comes.
    using StopRequest = std::function<void()>;
    using SendCode = std::function<StopRequest(const std::string& code, const std::string& password,
                                               engine::DateTime utcNow, AnswerCallback onAnswer)>;

    static std::function<void(const std::string& url)> showWeb;
    // The web view is up: the back key is its own then. Default: never.
    static std::function<bool()> isWebShowing;

    // Read from the device each time. Default: none.
    static std::function<std::optional<PendingTransfer>()> pendingTransfer;
    // Cancels the pending code. Empty: no transfer.
    static std::function<StopRequest(AnswerCallback onAnswer)> cancelTransfer;
    // Fetches the saved game of another device's code; on success the
    // files are written before the answer. Empty: no transfer.
    static SendCode sendCode;
    // A fresh code for this device, so that none is pending any more.
    static std::function<void()> renewTransferState;

    static bool HasDataTransfer() { return static_cast<bool>(sendCode); }

    // Back to the defaults.
    static void Reset();
};

}  // namespace LocalApplication
