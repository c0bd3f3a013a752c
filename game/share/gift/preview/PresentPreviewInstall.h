#pragma once
// Connects this area to the screens and hooks below it; runs once at start-up.
namespace PresentPreviewInstall {

void Install();

}  // namespace PresentPreviewInstall
