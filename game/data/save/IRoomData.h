#pragma once
// The union under which the files store a room.
namespace LocalApplication::Save {

class IRoomData {
public:
    virtual ~IRoomData() = default;
};

}  // namespace LocalApplication::Save
