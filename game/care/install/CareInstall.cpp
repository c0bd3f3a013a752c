#include "game/care/install/CareInstall.h"

namespace LocalApplication {

void CareInstall::Install() {
}

}  // namespace LocalApplication
