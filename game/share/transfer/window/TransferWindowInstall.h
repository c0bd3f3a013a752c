#pragma once
// Connects this area to the screens and hooks below it; runs once at start-up.
namespace TransferWindowInstall {

void Install();

}  // namespace TransferWindowInstall
