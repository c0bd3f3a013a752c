/*
 * Converts nullable texts, date-times and GUIDs to and from MessagePack and JSON. MessagePack
 * carries the raw value, while JSON carries readable text, with an escaped object for ill-formed
 * UTF-8 and a trailing letter for the kind of a date-time. The checks made here report bad input
 * as engine::CodecError, and each JSON reader assigns its target only after they pass.
 */
#include "game/data/save/ValueFormat.h"

#include "game/data/save/Utf8Steps.h"

namespace LocalApplication::Save {

namespace {

constexpr const char* DateFormat = "yyyy-MM-ddTHH:mm:ss.fffffff";
// 10 characters for the date, 1 for the T, 8 for the time, 1 for the point and 7 for the fraction.
// FromJson cuts the text at this length, so it must change together with DateFormat.
constexpr std::size_t DateLength = 27;

// The game keeps texts as the bytes it got, UTF-8 or not; JSON holds only
// UTF-8. A text that is not is written as {"$escaped": "..."}, its
// well-formed characters as they are and every other byte, and every "%",
// as %XX, which reads back to the very same bytes.
constexpr const char* EscapedKey = "$escaped";

bool IsUtf8(std::string_view text) {
    for (const auto& step : Utf8Steps(text))
        if (!step.wellFormed) return false;
    return true;
}

// The bytes 61 25 FF become "a%25%FF": the letter stays, the percent sign is escaped so that it
// cannot be taken for the start of an escape, and the ill-formed byte is spelled out.
std::string Escape(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const auto& step : Utf8Steps(text)) {
        if (step.wellFormed && step.bytes != "%") {
            escaped.append(step.bytes);
            continue;
        }
        for (const char byte : step.bytes) {
            // Plain char may be signed; without the cast a byte above 7F could give a negative
            // index into Hex.
            const auto c = static_cast<unsigned char>(byte);
            escaped += '%';
            escaped += Hex[c >> 4];
            escaped += Hex[c & 0x0F];
        }
    }
    return escaped;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Unescape(std::string_view escaped) {
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '%') {
            text += escaped[i];
            continue;
        }
        // Both digits must lie inside the text: "%4" fails the bound and throws below, while "%41"
        // gives 4 * 16 + 1 = 65, the letter A.
        const int high = i + 2 < escaped.size() ? HexDigit(escaped[i + 1]) : -1;
        const int low = i + 2 < escaped.size() ? HexDigit(escaped[i + 2]) : -1;
        if (high < 0 || low < 0) throw engine::CodecError("escaped text: % needs two hex digits");
        text += static_cast<char>(high * 16 + low);
        // Steps over the two digits; the loop's own increment steps over the percent sign.
        i += 2;
    }
    return text;
}

}  // namespace

void Format<std::optional<std::string>>::Write(engine::MsgPackWriter& w, const std::optional<std::string>& value) {
    if (value) {
        w.WriteString(*value);
    } else {
        w.WriteNil();
    }
}

void Format<std::optional<std::string>>::Read(engine::MsgPackReader& r, std::optional<std::string>& value) {
    if (r.TryReadNil()) {
        value.reset();
    } else {
        value = r.ReadString();
    }
}

Json Format<std::optional<std::string>>::ToJson(const std::optional<std::string>& value) {
    if (!value) return Json(nullptr);
    if (IsUtf8(*value)) return Json(*value);
    Json escaped = Json::object();
    escaped[EscapedKey] = Escape(*value);
    return escaped;
}

void Format<std::optional<std::string>>::FromJson(const Json& j, std::optional<std::string>& value) {
    if (j.is_null()) {
        value.reset();
    } else if (j.is_string()) {
        // A plain string is taken literally, so a "%" in it is not decoded. Only the object form
        // goes through Unescape.
        value = j.get<std::string>();
    } else if (j.is_object() && j.size() == 1 && j.contains(EscapedKey) && j[EscapedKey].is_string()) {
        value = Unescape(j[EscapedKey].get<std::string>());
    } else {
        throw engine::CodecError(std::string("JSON text (or {\"") + EscapedKey + "\": ...}) expected");
    }
}

void Format<engine::DateTime>::Write(engine::MsgPackWriter& w, const engine::DateTime& value) {
    w.WriteInt(value.ToBinary());
}

void Format<engine::DateTime>::Read(engine::MsgPackReader& r, engine::DateTime& value) {
    const auto binary = r.ReadInt64();
    try {
        value = engine::DateTime::FromBinary(binary);
    } catch (const std::exception&) {
        // Callers such as the settings reader catch engine::CodecError, so a failure of FromBinary
        // is rethrown as that type.
        throw engine::CodecError("date-time out of range");
    }
}

Json Format<engine::DateTime>::ToJson(const engine::DateTime& value) {
    std::string text = value.ToString(DateFormat);
    // An unspecified kind gets no letter, which FromJson reads back as unspecified.
    if (value.Kind() == engine::DateTimeKind::Utc) text += 'Z';
    if (value.Kind() == engine::DateTimeKind::Local) text += 'L';
    return text;
}

void Format<engine::DateTime>::FromJson(const Json& j, engine::DateTime& value) {
    if (!j.is_string()) throw engine::CodecError("JSON date-time text expected");
    const auto text = j.get<std::string>();
    auto kind = engine::DateTimeKind::Unspecified;
    // The letter counts only directly behind a full-length date, so the kind is known before the
    // date itself is parsed.
    if (text.size() == DateLength + 1 && text.back() == 'Z') kind = engine::DateTimeKind::Utc;
    if (text.size() == DateLength + 1 && text.back() == 'L') kind = engine::DateTimeKind::Local;
    const auto parsed = engine::DateTime::TryParseExact(std::string_view(text).substr(0, DateLength), DateFormat, kind);
    // The parse sees at most the first 27 characters, so the length is checked as well: a valid
    // date followed by "X" parses, but has 28 characters where an unspecified kind allows 27, and
    // is refused.
    if (!parsed || text.size() != DateLength + (kind == engine::DateTimeKind::Unspecified ? 0 : 1))
        throw engine::CodecError("JSON date-time expected as " + std::string(DateFormat) + " with Z, L or nothing");
    value = *parsed;
}

void Format<engine::Guid>::Write(engine::MsgPackWriter& w, const engine::Guid& value) {
    w.WriteBin(value.ToByteArray());
}

void Format<engine::Guid>::Read(engine::MsgPackReader& r, engine::Guid& value) {
    if (r.TryReadNil()) throw engine::CodecError("GUID is nil");
    const auto guid = engine::Guid::FromBytes(r.ReadBin());
    if (!guid) throw engine::CodecError("GUID is not 16 bytes long");
    value = *guid;
}

Json Format<engine::Guid>::ToJson(const engine::Guid& value) { return value.ToString(); }

void Format<engine::Guid>::FromJson(const Json& j, engine::Guid& value) {
    // Anything that is not a string takes the same error path as text that does not parse.
    const auto guid = j.is_string() ? engine::Guid::Parse(j.get<std::string>()) : std::nullopt;
    if (!guid) throw engine::CodecError("JSON GUID text expected");
    value = *guid;
}

}  // namespace LocalApplication::Save
