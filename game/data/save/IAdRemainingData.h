#pragma once
// The union under which the files store a daily advert allowance.
namespace LocalApplication::Save {

class IAdRemainingData {
public:
    virtual ~IAdRemainingData() = default;
};

}  // namespace LocalApplication::Save
