#pragma once
// Builds "Logo" from its own objects: nothing of the template or atlas
// bundles is there yet when it is built. Its canvas comes straight from the
// main-canvas factory, and its pictures from the title bundle's file
// (LogoArt); the transition overlay covers the screen until the first logo
// fades in.
namespace LocalApplication {

class LogoSceneBuilder {
public:
    // The maker logos in the order shown: the studio's mark, then the
    // game's badge (its Japanese lettering in the Japanese column).
    static constexpr const char* kStudioLogo = "Logo1";
    static constexpr const char* kGameLogo = "Logo2";
    static constexpr const char* kGameLogoJa = "Logo2_ja";

    static void Build();
};

}  // namespace LocalApplication
