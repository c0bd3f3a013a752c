#pragma once
// The union under which the files store the creature inside a gift.
namespace LocalApplication::Save {

class IPresentData {
public:
    virtual ~IPresentData() = default;
};

}  // namespace LocalApplication::Save
