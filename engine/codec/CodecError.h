#pragma once
// Raised by the decoders of stored or received bytes; callers at the edge of
// the codec layer turn it into "no value".
#include <stdexcept>

namespace engine {

class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
