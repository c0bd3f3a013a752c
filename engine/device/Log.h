#pragma once
// The diagnostic log on stderr. It is off unless --log is given; while it is
// off a call costs one relaxed atomic load and formats nothing.
#include <atomic>
#include <sstream>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void SetEnabled(bool enabled) { enabled_.store(enabled, std::memory_order_relaxed); }
    static bool IsEnabled() { return enabled_.load(std::memory_order_relaxed); }

    template <typename... Parts>
    static void Info(const Parts&... parts) { Write(LogLevel::Info, parts...); }
    template <typename... Parts>
    static void Warning(const Parts&... parts) { Write(LogLevel::Warning, parts...); }
    template <typename... Parts>
    static void Error(const Parts&... parts) { Write(LogLevel::Error, parts...); }

    template <typename... Parts>
    static void Write(LogLevel level, const Parts&... parts) {
        if (!IsEnabled()) return;
        std::ostringstream line;
        (line << ... << parts);
        Emit(level, line.view());
    }

private:
    static void Emit(LogLevel level, std::string_view line);
    static inline std::atomic<bool> enabled_{false};
};

}  // namespace engine
