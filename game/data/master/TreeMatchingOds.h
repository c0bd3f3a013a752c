#pragma once
// The chance that feeding flowers of a kind grows a big tree instead.
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class TreeMatchingOds : public OdsBase<TreeMatchingOds> {
public:
    static constexpr int NeedHoles = 10;

    int BigTreeId() const { return bigTreeId; }
    int Permyriad() const { return permyriad; }

private:
    friend class OdsReader;
    int bigTreeId = 0;
    int permyriad = 0;
};

}  // namespace LocalApplication
