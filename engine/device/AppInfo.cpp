#include "engine/device/AppInfo.h"

namespace engine {

const std::string& AppInfo::Version() {
    static const std::string version = POMELIN_APP_VERSION;
    return version;
}

}  // namespace engine
