#include "game/care/book/SelectIllustrationContent.h"

namespace LocalApplication {

std::string SelectIllustrationContent::CharaIconName(int charaId) {
    std::string digits = std::to_string(charaId);
    if (charaId >= 0 && digits.size() < 2) digits = "0" + digits;
    return "icon" + digits;
}

void SelectIllustrationContent::ShowDetail() {}

void SelectIllustrationContent::ChangeContent() {}

void SelectIllustrationContent::OnEnable() {}

void SelectIllustrationContent::OnDestroy() {}

void SelectIllustrationContent::ReleaseBestShot() {}

void SelectIllustrationContent::ShowIcons(const std::vector<std::shared_ptr<engine::Sprite>>&) {}

}  // namespace LocalApplication
