#pragma once
// The pieces of the care view that the scenes showing it build alike: the
// creature's camera over its background, the creature with its touch area
// and display toggles, and the board with the hole buttons and its row of
// buttons.
#include <functional>
#include <string>

#include "engine/core/Vector2.h"
#include "game/ui/builders/ToggleBuilder.h"

namespace engine {
class Button;
class RectTransform;
class Toggle;
class Transform;
}  // namespace engine

namespace LocalApplication {
class CarePreview;
class CareViewScene;
class CharacterCare;
}  // namespace LocalApplication

namespace LocalApplication::CareViewParts {

// The creature stands in the upper part of the screen; the board with the
// hole buttons and the controls fills the rest.
inline constexpr float kBoardTop = 0.42f;
inline constexpr float kCameraDistance = 10.0f;
inline constexpr float kButtonSize = 120.0f;
inline constexpr float kToggleSize = 104.0f;

// A rect stretched between the anchors, without margins.
engine::RectTransform* Area(const std::string& name, engine::Transform* parent, engine::Vector2 min,
                            engine::Vector2 max);

// A picture button of the care view, kButtonSize at the most; silent, as the
// scenes' actions play their own sounds.
engine::Button* SceneButton(const char* name, const char* sprite, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 position, bool interactable, std::function<void()> action);

// A toggle that shows its state by its own on and off pictures (no check
// mark), kToggleSize at the most; silent, as its handler plays the sound.
engine::Toggle* SceneToggle(const char* name, const std::string& sprite, bool localized, engine::Transform* parent,
                            engine::Vector2 anchor, engine::Vector2 position, bool initial,
                            ToggleBuilder::ChangeAction action);

// The creature's camera in the upper part of the screen (named
// "<prefix>Camera"), the marker on its canvas ("<prefix>TargetCanvas") where
// the creature stands, the creature's anchor and the background behind it;
// each is set on the scene.
void BuildCreatureView(CareViewScene* scene, const std::string& prefix);

// The care controller's creature on the scene's anchor, the touch area over
// the view, and the display toggles down its left edge (timer, frame, count;
// without the timer its place in the list stays empty and the others move up).
CarePreview* BuildCharaView(CareViewScene* scene, CharacterCare* care, engine::Transform* ui, bool withTimer);

// The board under the view: its divider, and the creature's back with the
// hole layout centred at panelX across the board. Returns the board.
engine::RectTransform* BuildBoard(CharacterCare* care, engine::Transform* ui, float panelX);

// The row along the board's bottom: back, undo, cut all and the end button
// (named endName); undo and end start disabled.
struct BoardButtons {
    std::function<void()> back;
    std::function<void()> cutAll;
    const char* endName;
    std::function<void()> end;
};
void BuildBoardButtons(CharacterCare* care, engine::Transform* board, BoardButtons buttons);

}  // namespace LocalApplication::CareViewParts
