#include "game/creatures/SeedWindow.h"

namespace LocalApplication {

bool SeedWindow::CanOpen(const Field*) { return false; }
engine::GameObject* SeedWindow::Open(Field*) { return nullptr; }
std::vector<const SeedOds*> SeedWindow::SeedList(bool, bool) { return {}; }

}  // namespace LocalApplication
