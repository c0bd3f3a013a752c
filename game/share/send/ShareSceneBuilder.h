#pragma once
// The scene "Share", built in code: the scene's camera over the creature,
// drawn into the wrapping panel's picture at the top over the background
// paper, the reverse toggle on that picture, the back and history buttons
// above it, the rest of the wrapping panel below it, and the off-screen rig
// of the gift pictures.
namespace LocalApplication::ShareSceneBuilder {

inline constexpr const char* kBackgroundSprite = "share_haikei";
inline constexpr const char* kReverseSprite = "icon_hantenmini";
inline constexpr const char* kHistorySprite = "icon_rireki";
inline constexpr const char* kBackSprite = "back_button";

void Build();
// Registers the scene by name and the history cell's template.
void Register();

}  // namespace LocalApplication::ShareSceneBuilder
