#pragma once
// A piece of scenery that can be restyled: it reads the player's choice
// from the save again and redraws itself. Choices are always stored first.
namespace LocalApplication {

class IBackground {
public:
    virtual ~IBackground() = default;
    virtual void ChangeStyle() = 0;
};

}  // namespace LocalApplication
