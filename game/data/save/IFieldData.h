#pragma once
// The union under which the files store a plot.
namespace LocalApplication::Save {

class IFieldData {
public:
    virtual ~IFieldData() = default;
};

}  // namespace LocalApplication::Save
