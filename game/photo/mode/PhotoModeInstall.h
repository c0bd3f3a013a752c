#pragma once
// Connects photo mode to the garden and the rooms.
namespace PhotoModeInstall {

void Install();

}  // namespace PhotoModeInstall
