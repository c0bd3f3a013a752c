/*
 * Lets callers read a row's season without knowing its table.
 */
#pragma once
#include "game/data/master/MasterSeason.h"

namespace LocalApplication {

class ISeasonable {
public:
    virtual ~ISeasonable() = default;
    virtual LocalApplication::Season Season() const = 0;
};

}  // namespace LocalApplication
