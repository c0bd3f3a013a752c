#pragma once
// Registers the arrangement scene.
namespace ArrangementInstall {

void Install();

}  // namespace ArrangementInstall
