#pragma once
// Builds "Loading": its background, the word "loading" in the language's
// lettering, and under it the bar (the toolkit's display-only slider: its
// track, fill and outline) that fills over the scene's second.
namespace LocalApplication {

class LoadingSceneBuilder {
public:
    static constexpr const char* kBackSprite = "haikei_loading";
    static constexpr const char* kTextSprite = "text_loading";
    static constexpr const char* kBarTrack = "loading_bar0";
    static constexpr const char* kBarFill = "loading_bar1";
    static constexpr const char* kBarFrame = "loading_bar2";

    static void Build();
};

}  // namespace LocalApplication
