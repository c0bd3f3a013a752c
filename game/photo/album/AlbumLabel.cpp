/*
 * Turns a label record into the name and colour the album screens show, and a typed name back into
 * the record. The state that matters is an unset labelName: the label then shows its preset text
 * in the chosen language, while a stored name is shown as it is. TypedName filters what was typed
 * first, and a value it returns is what SetLabelName should get. Apart from the constant preset
 * table no state is kept here.
 */
#include "game/photo/album/AlbumLabel.h"

#include <array>

#include "engine/core/Utf.h"
#include "game/core/GameConst.h"
#include "game/core/Localizable.h"
#include "game/core/Localizer.h"
#include "game/core/NonLocalizable.h"
#include "game/core/RtlString.h"
#include "game/core/Settings.h"
#include "game/data/save/LabelDataCore.h"
#include "game/photo/album/LabelColorList.h"

namespace LocalApplication {

namespace {

// The index is the label id, so the order must match the ids in saved records. The texts are also
// the keys given to Localizer::Get, so a changed text no longer finds its translations.
constexpr std::array<std::string_view, 10> kPresetNames{
    "うたたねアルバム",     "きょろきょろアルバム", "ふたばアルバム",       "つぼみアルバム",
    "まんかいアルバム",     "マイベストアルバム1",  "マイベストアルバム2",  "マイベストアルバム3",
    "マイベストアルバム4",  "マイベストアルバム5",
};


// Blank in the sense of the edit window: nothing but spaces, ideographic
// spaces included.
bool IsBlankEntry(std::string_view text) {
    // NextCodePoint moves at forward past one character. The ideographic space takes three bytes
    // in UTF-8, so a test byte by byte would not find it. Empty text skips the loop and counts as
    // blank.
    std::size_t at = 0;
    while (at < text.size()) {
        const char32_t c = engine::Utf::NextCodePoint(text, at);
        if (c != U' ' && c != U'\t' && c != U'\r' && c != U'\n' && c != U'\u3000') return false;
    }
    return true;
}

}  // namespace

std::optional<std::string_view> AlbumLabel::PresetName(int labelId) {
    if (labelId < 0 || labelId >= static_cast<int>(kPresetNames.size())) return std::nullopt;
    return kPresetNames[static_cast<std::size_t>(labelId)];
}

std::shared_ptr<Save::LabelData> AlbumLabel::CreateCore(int labelId, std::optional<std::string> labelName,
                                                        int colorId) {
    auto label = std::make_shared<Save::LabelDataCore>();
    label->LabelId = labelId;
    label->labelName = std::move(labelName);
    label->ColorId = colorId;
    return label;
}

std::shared_ptr<Save::LabelData> AlbumLabel::CreatePreset(int labelId, int colorId) {
    return CreateCore(labelId, std::nullopt, colorId);
}

std::shared_ptr<Save::LabelData> AlbumLabel::CreateNone() {
    return CreatePreset(Save::LabelData::NoLabel, -1);
}

std::vector<std::shared_ptr<Save::LabelData>> AlbumLabel::PresetLabels() {
    std::vector<std::shared_ptr<Save::LabelData>> labels;
    // The remainder keeps the colour within the palette should there be more labels than colours;
    // below that it is the id itself.
    for (int id = 0; id < GameConst::MaxLabelCount; ++id) labels.push_back(CreatePreset(id, id % LabelColorList::Count));
    return labels;
}

engine::Color32 AlbumLabel::Color(const Save::LabelData& label) { return LabelColorList::Get(label.ColorId); }

std::shared_ptr<ILocalizable> AlbumLabel::LocalizableName(const Save::LabelData& label) {
    // A stored but empty name is treated like an unset one.
    if (label.labelName && !label.labelName->empty())
        return std::make_shared<NonLocalizable>(RtlString::CheckRtl(*label.labelName));
    if (label.LabelId == Save::LabelData::NoLabel) return Localizable::SetLocalize(NoneName);
    // An id outside the presets that has no name of its own shows an empty text.
    const auto preset = PresetName(label.LabelId);
    return Localizable::SetLocalize(preset ? *preset : std::string_view());
}

void AlbumLabel::SetLabelName(Save::LabelData& label, std::string_view name, LanguageCode language) {
    const auto preset = PresetName(label.LabelId);
    // The comparison is with the translation in language, not with the Japanese source text, since
    // the translation is what the player saw.
    if (!preset || Localizer::Get(*preset, language) == name) {
        label.labelName.reset();
        return;
    }
    label.labelName = std::string(name);
}

void AlbumLabel::SetLabelName(Save::LabelData& label, std::string_view name) {
    SetLabelName(label, name, Settings::Language());
}

std::optional<std::string> AlbumLabel::TypedName(std::string_view typed, std::string_view shownBefore) {
    if (IsBlankEntry(typed)) return std::nullopt;
    // The entry field holds at most MaxLabelNameLength characters, so a
    // longer stored name comes back cut: that is no change of the name.
    const auto cut = [](std::string_view text) {
        std::size_t at = 0;
        // Counts characters, not bytes, and stops at the start of one, so none is split: with a
        // limit of 2, "あいう" is cut after 6 of its 9 bytes.
        for (int count = 0; at < text.size() && count < GameConst::MaxLabelNameLength; ++count)
            engine::Utf::NextCodePoint(text, at);
        return text.substr(0, at);
    };
    const std::string_view kept = cut(typed);
    // With a limit of 8, a 12-character name comes back as its first 8, equals cut(shownBefore),
    // and the stored name keeps all 12.
    if (kept == shownBefore || kept == cut(shownBefore)) return std::nullopt;
    return std::string(kept);
}

bool AlbumLabel::Equals(const Save::LabelData* a, const Save::LabelData* b) {
    // With at least one null, a == b holds only when both are.
    if (!a || !b) return a == b;
    return a->LabelId == b->LabelId;
}

}  // namespace LocalApplication
