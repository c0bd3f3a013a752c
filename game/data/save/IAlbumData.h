#pragma once
// The union under which the files store the root record of the album file.
namespace LocalApplication::Save {

class IAlbumData {
public:
    virtual ~IAlbumData() = default;
};

}  // namespace LocalApplication::Save
