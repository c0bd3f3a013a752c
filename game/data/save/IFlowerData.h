#pragma once
// The union under which the files store the record of one hole of a creature.
namespace LocalApplication {

class IFlowerData {
public:
    virtual ~IFlowerData() = default;
};

}  // namespace LocalApplication
