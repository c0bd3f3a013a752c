#pragma once

namespace engine {

// Something that releases what it holds (a subscription, a group of them)
// when disposed. Disposing twice is harmless.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
