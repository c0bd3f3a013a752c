/*
 * Keeps one AppIdentity, built with its defaults on first use; Set replaces it whole, SetPackageId
 * changes that single field.
 */
#include "engine/device/AppInfo.h"

#include <utility>

namespace engine {
namespace {

AppIdentity& Current() {
    static AppIdentity identity;
    return identity;
}

}  // namespace

void AppInfo::Set(AppIdentity identity) { Current() = std::move(identity); }

const AppIdentity& AppInfo::Identity() { return Current(); }

void AppInfo::SetPackageId(std::string packageId) { Current().packageId = std::move(packageId); }

}  // namespace engine
