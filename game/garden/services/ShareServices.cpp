/*
 * Keeps the static hooks for the present box, gift links and web view callable by installing
 * defaults through Reset, which also runs once during static initialisation, after the definitions
 * above it.
 */
#include "game/garden/services/ShareServices.h"

namespace LocalApplication {

std::function<void()> ShareServices::openPresentBox;
std::function<bool(const std::string&)> ShareServices::checkGiftUrl;
std::function<bool()> ShareServices::hasGiftChecker;
std::function<bool()> ShareServices::isWebShowing;

void ShareServices::Reset() {
    openPresentBox = [] {};
    checkGiftUrl = [](const std::string&) { return false; };
    hasGiftChecker = [] { return false; };
    isWebShowing = [] { return false; };
}

namespace {
const bool shareDefaults = (ShareServices::Reset(), true);
}

}  // namespace LocalApplication
