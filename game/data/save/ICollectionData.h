#pragma once
// The union under which the files store the picture-book record of one creature kind.
namespace LocalApplication::Save {

class ICollectionData {
public:
    virtual ~ICollectionData() = default;
};

}  // namespace LocalApplication::Save
