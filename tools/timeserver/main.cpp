// timeserver [--host HOST] [--port PORT] [--prefix /app/]
//
// Serves the game's time service locally: GET <prefix>timestr answers the
// current UTC time. Point the "appServer" setting at http://HOST:PORT<prefix>.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tools/timeserver/TimeServer.h"

int main(int argc, char** argv) {
    std::string host = "127.0.0.1";
    int port = 8088;
    std::string prefix = "/app/";
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--host" && hasValue) {
            host = args[++i];
        } else if (args[i] == "--port" && hasValue) {
            port = std::atoi(args[++i].c_str());
        } else if (args[i] == "--prefix" && hasValue) {
            prefix = args[++i];
        } else {
            std::cerr << "usage: timeserver [--host HOST] [--port PORT] [--prefix /app/]\n";
            return 2;
        }
    }
    tools::TimeServer server(prefix);
    std::cout << "serving " << "http://" << host << ":" << port << prefix << "timestr" << std::endl;
    if (!server.Listen(host, port)) {
        std::cerr << "timeserver: cannot listen on " << host << ":" << port << "\n";
        return 1;
    }
    return 0;
}
