#pragma once
// Everything needed to read or write any save record; include it only in
// source files (it pulls in every record class).
#include "game/data/save/CollectionFormat.h"
#include "game/data/save/Format.h"
#include "game/data/save/RecordFormat.h"
#include "game/data/save/SaveUnions.h"
#include "game/data/save/UnionFormat.h"
#include "game/data/save/ValueFormat.h"
