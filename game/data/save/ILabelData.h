#pragma once
// The union under which the files store an album label.
namespace LocalApplication::Save {

class ILabelData {
public:
    virtual ~ILabelData() = default;
};

}  // namespace LocalApplication::Save
