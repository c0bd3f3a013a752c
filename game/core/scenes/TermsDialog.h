#pragma once
// The dialog that asks a new player to agree to the terms of use: the
// request, a button that opens the terms page, and "同意しない" (closes it)
// and "同意する" (closes it, then onAgree). It comes on every title tap
// until the player agrees.
#include <functional>

#include "engine/core/GameObject.h"

namespace LocalApplication {

class TermsDialog {
public:
    static constexpr float kWidth = 550.0f;
    static constexpr float kHeight = 650.0f;
    static constexpr const char* kButtonSprite = "icon_off_waku";
    static constexpr const char* kName = "TermsDialog";
    static constexpr const char* kTermsButton = "TermsOfUse";
    static constexpr const char* kDeclineButton = "Disagree";
    static constexpr const char* kAgreeButton = "Agree";

    // The dialog's panel content; null when a template is missing.
    static engine::GameObject* Show(std::function<void()> onAgree);
};

}  // namespace LocalApplication
