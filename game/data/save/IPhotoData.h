#pragma once
// The union under which the files store a photo.
namespace LocalApplication::Save {

class IPhotoData {
public:
    virtual ~IPhotoData() = default;
};

}  // namespace LocalApplication::Save
