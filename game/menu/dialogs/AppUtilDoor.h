#pragma once
// AppUtil: the room chooser. A popup with a prompt and one "RoomSelect" tile
// per room, in rows of GameConst::RoomSelectColumns. Picking room n calls
// the filter with n: true closes the chooser, false keeps it open. The
// default filter opens the room scene on room n.
#include <functional>
#include <string>

#include "engine/ui/RectTransform.h"

namespace LocalApplication::AppUtil {

using RoomFilter = std::function<bool(int roomNumber)>;

inline constexpr const char* kSelectRoomText = "部屋を選択してください";
inline constexpr float kSelectRoomWindowWidth = 620.0f;
// A tile's pitch in a row and between rows, and the first row's height.
inline constexpr float kRoomButtonPitch = 140.0f;
inline constexpr float kRoomButtonTop = -205.0f;

// The chooser window; null when the popup cannot be made.
engine::RectTransform* OpenDoor();
engine::RectTransform* OpenDoor(RoomFilter func);
// text: the prompt's Japanese source.
engine::RectTransform* OpenDoor(const std::string& text, RoomFilter func);

// rows x 140 + 260 for the rows the rooms of the save reach.
float GetSelectRoomWindowHeight();
// The tiles in an empty container sized to the window; returns the
// container.
engine::RectTransform* CreateSelectRoomButtons(engine::RectTransform* window, RoomFilter func);

// Sets the room the room scene opens on and loads it with 0.2 s fades.
bool OpenRoom(int roomNumber);

}  // namespace LocalApplication::AppUtil
