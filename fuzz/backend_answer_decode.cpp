// The backend server's answers (and, on the server, the requests) are
// outside bytes: any of them must decode into objects whose names, counts
// and values the stores accept, or be refused, never crash; what decodes
// must survive being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzSupport.h"
#include "engine/backend/BackendWire.h"
#include "engine/backend/IDataStore.h"

using engine::backend::BackendObject;
using engine::backend::BackendWire;
using engine::backend::FieldValue;

namespace {

// Names are checked for every field, values only where they hold text: get_if gives null for the
// other kinds.
void CheckFields(const BackendWire::Fields& fields) {
    if (fields.size() > BackendObject::MaxFields) fuzz::Fail("too many fields");
    for (const auto& [name, value] : fields) {
        if (!BackendObject::IsValidName(name)) fuzz::Fail("a field name outside the pattern");
        const auto* text = std::get_if<std::string>(&value);
        if (text && !BackendObject::IsValidText(*text)) fuzz::Fail("a text that is not UTF-8");
    }
}

void CheckObject(const BackendObject& object) {
    if (!BackendObject::IsValidName(object.className())) fuzz::Fail("a class name outside the pattern");
    if (object.objectId().empty()) fuzz::Fail("an object without an id");
    // Decoding must leave no field marked as changed, as dirtyKeys would otherwise list values
    // that were just read as still to be written.
    if (!object.dirtyKeys().empty()) fuzz::Fail("a read object with fields to write");
    CheckFields(object.fields());
}

// Compares the class name, id, update date and all fields, which is what a round trip through the
// wire format has to keep.
bool Same(const BackendObject& a, const BackendObject& b) {
    return a.className() == b.className() && a.objectId() == b.objectId() && a.updateDate() == b.updateDate() &&
           a.fields() == b.fields();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte modulo 4 picks the decoder, so a byte of 6 gives case 2, a save request.
    // Empty input gives case 0 with an empty text.
    const auto choice = fuzz::Choose(std::span<const std::uint8_t>(data, size), 4);
    const auto text = fuzz::AsText(choice.rest);
    switch (choice.index) {
    case 0:
        if (const auto object = BackendWire::DecodeObject(text)) {
            CheckObject(*object);
            // Compares two decoded objects rather than the texts, so the input may be written
            // differently from what EncodeObject produces.
            const auto again = BackendWire::DecodeObject(BackendWire::EncodeObject(*object));
            if (!again || !Same(*again, *object)) fuzz::Fail("an object changed on the way back");
        }
        break;
    case 1:
        if (const auto objects = BackendWire::DecodeFindAnswer(text)) {
            if (objects->size() > engine::backend::IDataStore::MaxResults) fuzz::Fail("too many results");
            for (const auto& object : *objects) CheckObject(object);
            const auto again = BackendWire::DecodeFindAnswer(BackendWire::EncodeFindAnswer(*objects));
            // The sizes must match before the loop below indexes both lists with the same i. Fail
            // does not return, so a refused second decoding is not dereferenced either.
            if (!again || again->size() != objects->size()) fuzz::Fail("results changed on the way back");
            for (std::size_t i = 0; i < objects->size(); ++i) {
                if (!Same((*again)[i], (*objects)[i])) fuzz::Fail("a result changed on the way back");
            }
        }
        break;
    case 2:
        // Requests are checked once decoded but not encoded again; a refused one is a valid
        // outcome and passes silently.
        if (const auto fields = BackendWire::DecodeSaveRequest(text)) CheckFields(*fields);
        break;
    // Reached for index 3 alone, as Choose keeps the index below 4. The query is a pair of field
    // name and searched value, held to the same rules as a stored field.
    default:
        if (const auto query = BackendWire::DecodeFindRequest(text)) {
            if (!BackendObject::IsValidName(query->first)) fuzz::Fail("a searched field outside the pattern");
            const auto* value = std::get_if<std::string>(&query->second);
            if (value && !BackendObject::IsValidText(*value)) fuzz::Fail("a searched text that is not UTF-8");
        }
        break;
    }
    return 0;
}
