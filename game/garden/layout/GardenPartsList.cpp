#include "game/garden/layout/GardenPartsList.h"

namespace LocalApplication {

std::optional<SpriteName> GardenPartsList::icon() const { return std::nullopt; }
std::optional<SpriteName> GardenPartsList::subIcon() const { return std::nullopt; }
std::vector<const IBackgroundOds*> GardenPartsList::list() const { return {}; }
int GardenPartsList::PartsKind() { return 0; }

}  // namespace LocalApplication
