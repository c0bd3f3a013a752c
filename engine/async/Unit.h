#pragma once

namespace engine {

// The value of a stream whose events carry none.
struct Unit {
    bool operator==(const Unit&) const = default;
};

}  // namespace engine
