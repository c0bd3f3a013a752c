#pragma once

namespace engine {

// Base of every interface through which a component receives UI events.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

}  // namespace engine
