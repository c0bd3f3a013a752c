#pragma once
// The union an arrangement album would be stored under; no file holds one.
namespace LocalApplication::Save {

class IArrangementAlbumData {
public:
    virtual ~IArrangementAlbumData() = default;
};

}  // namespace LocalApplication::Save
