#pragma once
// The union under which the files store a gift record.
namespace LocalApplication::Save {

class IShareData {
public:
    virtual ~IShareData() = default;
};

}  // namespace LocalApplication::Save
