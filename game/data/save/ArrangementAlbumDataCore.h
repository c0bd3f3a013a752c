/*
 * The type that can be constructed; it adds no members.
 */
#pragma once
#include "game/data/save/ArrangementAlbumData.h"

namespace LocalApplication::Save {

class ArrangementAlbumDataCore final : public ArrangementAlbumData {};

}  // namespace LocalApplication::Save
