#pragma once
// The union under which the files store the root record of the game-state file.
namespace LocalApplication::Save {

class ISaveData {
public:
    virtual ~ISaveData() = default;
};

}  // namespace LocalApplication::Save
