#pragma once
// The union under which the files store an owned item.
namespace LocalApplication::Save {

class IItemData {
public:
    virtual ~IItemData() = default;
};

}  // namespace LocalApplication::Save
