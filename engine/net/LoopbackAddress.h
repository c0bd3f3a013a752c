#pragma once
// Whether an address names this machine (127.0.0.1, localhost or ::1): a
// server the run started itself, such as a test's time server, whose answers
// a headless run may wait for without depending on the outside network.
#include <string_view>

namespace engine {

bool IsLoopbackUrl(std::string_view url);

}  // namespace engine
