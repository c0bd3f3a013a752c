#pragma once
// A time-server answer that takes a while, for tests of requests still
// running.
#include <chrono>
#include <thread>

#include "tools/timeserver/TimeServer.h"

namespace engine::testing_support {

inline tools::TimeServer::Responder SlowAnswer(int milliseconds = 300) {
    return [milliseconds] {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return tools::TimeServer::Answer{200, "late"};
    };
}

}  // namespace engine::testing_support
