/*
 * Serves requests on background threads while the test thread changes the answer and reads back
 * the queries. One mutex guards the state both sides share; the port is set in the constructor and
 * only read afterwards.
 */
#pragma once
// A loopback HTTP server for the remote-configuration tests: answers
// "/config" with what the test set, after an optional delay, and keeps the
// query of the last request.
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace remoteconfigtest {

class ConfigServer {
public:
    ConfigServer() {
        server_.Get("/config", [this](const httplib::Request& request, httplib::Response& response) {
            int status;
            std::string body;
            int delayMs;
            {
                // The answer is copied under the lock and the wait happens outside it, so a slow
                // answer does not hold up Answer or the getters.
                std::lock_guard lock(mutex_);
                lastEnvironment_ = request.get_param_value("environment");
                lastLocale_ = request.get_param_value("locale");
                status = status_;
                body = body_;
                delayMs = delayMs_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            response.status = status;
            response.set_content(body, "application/json");
        });
        // Binding before the thread starts makes the port known to Url at once. The constructor
        // then waits until the server is running.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ConfigServer() {
        // Stopping makes the listening call return; without it the join would wait forever.
        server_.stop();
        thread_.join();
    }

    // Applies to requests that arrive from now on; one already being delayed keeps the answer it
    // copied.
    void Answer(int status, std::string body, int delayMs = 0) {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
        delayMs_ = delayMs;
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }
    std::string lastEnvironment() {
        std::lock_guard lock(mutex_);
        return lastEnvironment_;
    }
    std::string lastLocale() {
        std::lock_guard lock(mutex_);
        return lastLocale_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    std::mutex mutex_;
    int status_ = 200;
    std::string body_ = "{}";
    int delayMs_ = 0;
    std::string lastEnvironment_;
    std::string lastLocale_;
};

}  // namespace remoteconfigtest
