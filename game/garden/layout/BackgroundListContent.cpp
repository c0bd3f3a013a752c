#include "game/garden/layout/BackgroundListContent.h"

namespace LocalApplication {

void BackgroundListContent::InitContent() {}
void BackgroundListContent::ChangeContent() {}

}  // namespace LocalApplication
