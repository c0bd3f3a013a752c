#pragma once
#include <cstdint>

namespace engine {

// How a web request ended.
enum class WebRequestResult : std::uint8_t {
    InProgress,
    Success,
    ConnectionError,      // no response: unreachable, refused, aborted, local file trouble
    ProtocolError,        // the server answered with status 400 or above
    DataProcessingError,  // the response arrived but could not be handled
};

}  // namespace engine
