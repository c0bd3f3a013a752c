#pragma once
// The union under which the files store a flower colour.
namespace LocalApplication::Save {

class IFlowerColorData {
public:
    virtual ~IFlowerColorData() = default;
};

}  // namespace LocalApplication::Save
