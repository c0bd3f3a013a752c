/*
 * Decodes the support settings from MessagePack and offers them in two ways. Deserialize throws on
 * malformed bytes, while Read, which Instance hands to StandaloneAsset, turns nil and codec errors
 * into a message and false.
 */
#include "game/data/save/SupportSetting.h"

#include "game/data/master/StandaloneAsset.h"
#include "game/data/save/CollectionFormat.h"
#include "game/data/save/ValueFormat.h"

namespace LocalApplication::Save {

namespace {

bool Read(std::span<const std::uint8_t> bytes, SupportSetting& setting, std::vector<std::string>& errors) {
    try {
        const auto read = SupportSetting::Deserialize(bytes);
        if (!read) {
            errors.push_back("SupportSetting: nil");
            return false;
        }
        // Assigned only once the whole asset has decoded, so a failure leaves the caller's object
        // as it was.
        setting = *read;
        return true;
    } catch (const engine::CodecError& e) {
        errors.push_back(std::string("SupportSetting: ") + e.what());
        return false;
    }
}

}  // namespace

std::shared_ptr<SupportSetting> SupportSetting::Deserialize(std::span<const std::uint8_t> bytes) {
    engine::MsgPackReader reader(bytes);
    if (reader.TryReadNil()) return nullptr;
    auto nest = reader.Nest();
    const auto elements = reader.ReadArrayHeader();
    // Built from all three values once they are read, as the asset's own
    // reader does.
    std::optional<std::string> chars;
    int length = 0;
    std::optional<std::vector<std::uint64_t>> numbers;
    // The count comes from the data: with two elements numbers stays unset, and a fourth is read
    // past so that the reader ends behind the array.
    for (std::uint32_t i = 0; i < elements; ++i) {
        switch (i) {
            case 0: Format<std::optional<std::string>>::Read(reader, chars); break;
            case 1: Format<int>::Read(reader, length); break;
            case 2: Format<std::optional<std::vector<std::uint64_t>>>::Read(reader, numbers); break;
            default: reader.Skip();
        }
    }
    // No object exists until here, so an exception above cannot hand out a half-filled setting.
    auto setting = std::make_shared<SupportSetting>();
    setting->chars = std::move(chars);
    setting->supportIdLength = length;
    setting->numbers = std::move(numbers);
    return setting;
}

const SupportSetting* SupportSetting::Instance() {
    return StandaloneAsset<SupportSetting>::Get(fileName, &Read);
}

}  // namespace LocalApplication::Save
