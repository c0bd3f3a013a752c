/*
 * Makes the record of an empty plot.
 */
#include "game/data/save/FieldData.h"

#include "game/data/save/FieldDataCore.h"

namespace LocalApplication::Save {

std::shared_ptr<FieldDataCore> FieldData::EmptyField() {
    auto field = std::make_shared<FieldDataCore>();
    // The default of 0 would count as a sown seed, since IsEmpty needs a negative id.
    field->FeedId = -1;
    return field;
}

}  // namespace LocalApplication::Save
