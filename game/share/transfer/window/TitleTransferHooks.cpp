/*
 * Connects the title scene to the transfer by filling the function slots of TitleSceneServices;
 * Fill must run before the title calls one. Looking up and renewing a code work on a TransferState
 * loaded from the file for that call. Cancelling and sending go through the shared NCMBSaveLoad,
 * answer by callback and return a function that stops the operation.
 */
#include "game/share/transfer/window/TitleTransferHooks.h"

#include <memory>
#include <optional>
#include <utility>

#include "game/core/scenes/TitleSceneServices.h"
#include "game/share/transfer/NCMBSaveLoad.h"
#include "game/share/transfer/TransferState.h"
#include "game/share/transfer/window/AppUtilTransfer.h"
#include "game/share/transfer/window/NCMBSettings.h"

namespace LocalApplication::TitleTransferHooks {
namespace {

using NCMBVK::DataTransfer::CancelCodeResult;
using NCMBVK::DataTransfer::NCMBSaveLoad;
using NCMBVK::DataTransfer::SendCodeResult;
using NCMBVK::DataTransfer::TransferState;
using Answer = TitleSceneServices::TransferAnswer;

// Results without a case of their own become Failed, so a new SendCodeResult shows up that way
// until it is mapped here.
Answer ToAnswer(SendCodeResult result) {
    switch (result) {
        case SendCodeResult::Success:
            return Answer::Success;
        case SendCodeResult::NetworkError:
            return Answer::NetworkError;
        case SendCodeResult::VersionError:
            return Answer::VersionError;
        default:
            return Answer::Failed;
    }
}

Answer ToAnswer(CancelCodeResult result) {
    switch (result) {
        case CancelCodeResult::Success:
            return Answer::Success;
        case CancelCodeResult::NetworkError:
            return Answer::NetworkError;
        default:
            return Answer::Failed;
    }
}

// Load starts and saves a fresh state when no file can be read, so even this query may write to
// storage.
std::optional<TitleSceneServices::PendingTransfer> PendingTransfer() {
    TransferState state;
    state.Load();
    if (!state.IsBackupTransferred()) return std::nullopt;
    return TitleSceneServices::PendingTransfer{state.TransferCode(), state.Time()};
}

TitleSceneServices::StopRequest CancelTransfer(TitleSceneServices::AnswerCallback onAnswer) {
    // Shared ownership lets the state outlive this function, which returns while the cancellation
    // may still be running.
    auto state = std::make_shared<TransferState>();
    state->Load();
    NCMBSaveLoad* saveLoad = AppUtil::GetNcmbSaveLoad();
    saveLoad->CancelCode(state, [onAnswer = std::move(onAnswer)](CancelCodeResult result) {
        if (onAnswer) onAnswer(ToAnswer(result));
    });
    // Captures no pointer, because the component may be gone or replaced by the time the title
    // stops the request.
    return [] {
        if (NCMBSaveLoad* running = NCMBSettings::Running()) running->StopCancelCode();
    };
}

TitleSceneServices::StopRequest SendCode(const std::string& code, const std::string& password,
                                         engine::DateTime utcNow, TitleSceneServices::AnswerCallback onAnswer) {
    NCMBSaveLoad* saveLoad = AppUtil::GetNcmbSaveLoad();
    // The library writes the new state file itself on success.
    saveLoad->SendCode(code, password, utcNow,
                       [onAnswer = std::move(onAnswer)](SendCodeResult result, std::optional<TransferState>) {
                           if (onAnswer) onAnswer(ToAnswer(result));
                       });
    return [] {
        if (NCMBSaveLoad* running = NCMBSettings::Running()) running->StopSendCode();
    };
}

void RenewTransferState() {
    TransferState state;
    state.Load();
    state.RenewTransferCode();
    // Without this the new code would exist only in the local object and the file would keep the
    // old one.
    state.Save();
}

}  // namespace

void Fill() {
    TitleSceneServices::pendingTransfer = PendingTransfer;
    TitleSceneServices::cancelTransfer = CancelTransfer;
    TitleSceneServices::sendCode = SendCode;
    TitleSceneServices::renewTransferState = RenewTransferState;
}

}  // namespace LocalApplication::TitleTransferHooks
