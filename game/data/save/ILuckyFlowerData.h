#pragma once
// The union under which the files store the lucky flower record.
namespace LocalApplication::Save {

class ILuckyFlowerData {
public:
    virtual ~ILuckyFlowerData() = default;
};

}  // namespace LocalApplication::Save
