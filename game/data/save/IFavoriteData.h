#pragma once
// The union under which the files store the favourite spot.
namespace LocalApplication::Save {

class IFavoriteData {
public:
    virtual ~IFavoriteData() = default;
};

}  // namespace LocalApplication::Save
