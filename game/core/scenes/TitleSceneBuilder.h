#pragma once
// Builds "Title". The season's art lies on the main canvas under the
// safe-area root, in this order: background, top frame, bottom frame, logo,
// the falling petals; the controls are on the default UI root above them:
// the tap over the whole screen, the "tap to start" prompt, the data
// transfer at the upper left, the language button at the upper right, the
// version at the lower left and the support
// ID with its copy button at the bottom.
namespace LocalApplication {

class TitleSceneBuilder {
public:
    static constexpr const char* kPromptSprite = "taptostart";
    static constexpr const char* kLanguageSprite = "gengo00";
    static constexpr const char* kCopySprite = "icon_copy";
    static constexpr const char* kTransferSprite = "icon_off_waku";
    static constexpr const char* kTransferButton = "DataTransferButton";

    static void Build();
};

}  // namespace LocalApplication
