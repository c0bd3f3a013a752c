#pragma once
// A server on the loopback interface that answers every request with the
// current input, and the frame loop that a download needs to end, for the
// targets that take their bytes the way the game does: from the network.
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "FuzzSupport.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "tools/timeserver/TimeServer.h"

namespace fuzz {

class LoopbackAnswer {
public:
    static LoopbackAnswer& Instance() {
        static LoopbackAnswer server;
        return server;
    }

    void Set(std::string body) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }
    // Where the answer is served (the "timestr" path below the base).
    std::string Url() const { return server_.BaseUrl() + "timestr"; }
    std::string BaseUrl() const { return server_.BaseUrl(); }

    // Runs frames until the task has ended; a download that never ends is a
    // fault of its own.
    template <class Task>
    static void RunUntilDone(const Task& task) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!task.IsCompleted()) {
            if (std::chrono::steady_clock::now() > deadline) Fail("a download never ended");
            engine::PlayerLoop::RunFrame(1.0 / 30.0);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }

private:
    LoopbackAnswer()
        : server_("/app/", [this] {
              std::lock_guard lock(mutex_);
              return tools::TimeServer::Answer{200, body_};
          }) {
        if (server_.Start() <= 0) Fail("the loopback server did not start");
        engine::World::Reset();
    }

    std::mutex mutex_;
    std::string body_;
    tools::TimeServer server_;
};

}  // namespace fuzz
