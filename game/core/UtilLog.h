#pragma once
// Util: diagnostic log operations. They cost one flag test unless logging
// is on (--log), and only p(type, o) writes anything: error and exception
// as errors, warning as a warning, log as a message, assert not at all.
#include <concepts>
#include <exception>
#include <string_view>

#include "engine/device/Log.h"
#include "game/core/LogType.h"

namespace LocalApplication::Util {

// Whether the log operations are live in this run.
inline bool LogConditional() { return engine::Log::IsEnabled(); }

template <typename T>
    requires(!std::derived_from<T, std::exception>)
void p(LogType type, const T& o) {
    if (!LogConditional()) return;
    switch (type) {
    case LogType::Error:
    case LogType::Exception: engine::Log::Error(o); break;
    case LogType::Warning: engine::Log::Warning(o); break;
    case LogType::Log: engine::Log::Info(o); break;
    case LogType::Assert: break;
    }
}
inline void p(LogType type, const std::exception& e) { p(type, e.what()); }

template <typename T>
void p(const T& /*o*/) {}
template <typename... Args>
void pf(std::string_view /*format*/, const Args&... /*args*/) {}
template <typename... Args>
void pf(LogType /*type*/, std::string_view /*format*/, const Args&... /*args*/) {}
template <typename T>
void pj(const T& /*o*/) {}
template <typename T>
void pj(LogType /*type*/, const T& /*o*/) {}
template <typename T>
void pt(const T& /*o*/) {}
template <typename T>
void pt(LogType /*type*/, const T& /*o*/) {}
inline void pt(LogType /*type*/) {}

}  // namespace LocalApplication::Util
