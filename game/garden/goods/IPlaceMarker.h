#pragma once
// What the carrying mode asks of a place marker (the "PlaceMarker"
// template's component, built with the goods): show whether the carried
// creature may be put there, and highlight it while the creature is over it.
namespace LocalApplication {

class IPlaceMarker {
public:
    virtual ~IPlaceMarker() = default;
    // "goods_ok_yuka" when allowed, else "goods_ng_yuka".
    virtual void SetCharaMarker(bool allowed) = 0;
    virtual void SetOverlap(bool overlapping) = 0;
};

}  // namespace LocalApplication
