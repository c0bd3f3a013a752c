#pragma once
// The union under which the files store a creature record.
namespace LocalApplication::Save {

class IPersonalData {
public:
    virtual ~IPersonalData() = default;
};

}  // namespace LocalApplication::Save
