#pragma once
// Connects the main menu at start-up: the scenes' menu buttons carry
// MenuButton, the shared windows' layout, gift-preview and transfer
// requests reach the garden and the MenuEnvironment slots, and the garden
// and the title use the environment's web view.
namespace LocalApplication::MenuButtonInstall {

void Install();

}  // namespace LocalApplication::MenuButtonInstall
