#include "game/garden/layout/BackgroundList.h"

namespace LocalApplication {

std::vector<const IBackgroundOds*> BackgroundList::list() const { return {}; }
bool BackgroundList::IsOffered(const IBackgroundOds&) { return false; }

}  // namespace LocalApplication
