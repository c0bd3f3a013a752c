#pragma once
// The union under which the files store the layout of one garden background.
namespace LocalApplication::Save {

class IBackgroundData {
public:
    virtual ~IBackgroundData() = default;
};

}  // namespace LocalApplication::Save
