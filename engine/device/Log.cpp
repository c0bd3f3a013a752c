/*
 * Writes finished log lines to stderr with a prefix for their level, one thread at a time.
 */
#include "engine/device/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

void Log::Emit(LogLevel level, std::string_view line) {
    static std::mutex outputMutex;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::lock_guard lock(outputMutex);
    // A string_view need not end in a null character, so its length goes along as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace engine
