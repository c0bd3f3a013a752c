/*
 * Tells a flow still running from its three final outcomes.
 */
#pragma once
#include <cstdint>

namespace engine {

enum class TaskStatus : std::uint8_t { Pending, Succeeded, Faulted, Canceled };

}  // namespace engine
