#pragma once
// AppUtil: the transfer-code window of the options window, the flow that
// issues a transfer code for the save (UploadData) and the one data-transfer
// component the options window and the title share (GetNcmbSaveLoad).
#include <string>

#include "engine/async/Task.h"
#include "engine/ui/RectTransform.h"
#include "game/share/transfer/NCMBSaveLoad.h"

namespace LocalApplication::AppUtil {

inline constexpr const char* kPasswordText =
    "パスワードを入力してください\n※パスワードは半角英数4～16文字で\nご入力ください";
inline constexpr const char* kNetworkText = "通信に失敗しました\n電波環境や端末オプションを\nご確認ください";
inline constexpr const char* kUploadFailedText = "引き継ぎコードの取得に失敗しました";
// How long the issue may take, in seconds of real time.
inline constexpr double kUploadSeconds = 30.0;

// Object names of the windows.
inline constexpr const char* kTransferWindow = "TransferCodeWindow";
inline constexpr const char* kPasswordField = "TransferPassword";
inline constexpr const char* kPasswordAgainField = "TransferPasswordAgain";
inline constexpr const char* kIssueButton = "IssueTransferCode";
inline constexpr const char* kResultWindow = "TransferCodeResult";
inline constexpr const char* kResultCode = "IssuedTransferCode";
inline constexpr const char* kResultPassword = "IssuedPassword";

// Two entries of the password and the button that issues the code; the
// window stays open whatever the button finds.
engine::RectTransform* OpenTransferWindow();

// Issues a transfer code with the password and shows it with the password;
// closing that window loads the title. Input rests while the service is
// asked; a failure or no answer within the limit shows the failure dialog
// and lets the game reload from the background again.
engine::Task<void> UploadData(std::string password);

// The scene's "NCMBSettings" component, else a new one, configured for the
// game and kept across scenes.
NCMBVK::DataTransfer::NCMBSaveLoad* GetNcmbSaveLoad();

}  // namespace LocalApplication::AppUtil
