#include "game/garden/layout/RoomPartsList.h"

namespace LocalApplication {

std::optional<SpriteName> RoomPartsList::icon() const { return std::nullopt; }
std::optional<SpriteName> RoomPartsList::subIcon() const { return std::nullopt; }
std::vector<const IBackgroundOds*> RoomPartsList::list() const { return {}; }
int RoomPartsList::RoomKind() { return 0; }

}  // namespace LocalApplication
