#pragma once
// The union under which the files store a play slot.
namespace LocalApplication::Save {

class IPlayingData {
public:
    virtual ~IPlayingData() = default;
};

}  // namespace LocalApplication::Save
