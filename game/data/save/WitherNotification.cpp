#include "game/data/save/WitherNotification.h"

namespace LocalApplication {

WitherNotification& WitherNotification::Instance() {
    static WitherNotification instance;
    return instance;
}

}  // namespace LocalApplication
