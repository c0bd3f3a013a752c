#pragma once
// A UI text for right-to-left input (names the player typed): Arabic and
// Hebrew texts are shaped before they are shown; the text as given is kept.
#include <string>
#include <string_view>

#include "engine/ui/Text.h"

namespace LocalApplication {

class RtlText : public engine::Text {
public:
    void SetText(std::string value) override;
    const std::string& originalText() const { return originalText_; }

    // The shaped text when any code unit lies in a right-to-left block,
    // else the text unchanged.
    static std::string CheckRtl(std::string_view text);

private:
    std::string originalText_;
};

}  // namespace LocalApplication
