#pragma once
// Connects the main menu at start-up: the scenes' menu buttons carry
// MenuButton, and the shared windows' layout, gift-preview and transfer
// requests reach the garden and the MenuEnvironment slots.
namespace LocalApplication::MenuButtonInstall {

void Install();

}  // namespace LocalApplication::MenuButtonInstall
