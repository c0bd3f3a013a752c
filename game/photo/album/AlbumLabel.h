#pragma once
// What the album screens do with a label record (Save::LabelData): the ten
// presets, colours, the name shown and the naming rule. The record itself
// stays in the save layer, which knows nothing of texts or colours.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color32.h"
#include "game/core/ILocalizable.h"
#include "game/core/LanguageCode.h"
#include "game/data/save/LabelData.h"

namespace LocalApplication {

class AlbumLabel {
public:
    // The Japanese source text of a preset label's name; nothing outside 0-9.
    static std::optional<std::string_view> PresetName(int labelId);
    // "設定なし", the name of the no-label entry.
    static constexpr std::string_view NoneName = "設定なし";

    static std::shared_ptr<Save::LabelData> CreateCore(int labelId, std::optional<std::string> labelName,
                                                       int colorId);
    static std::shared_ptr<Save::LabelData> CreatePreset(int labelId, int colorId);
    // The entry a photo without label shows: id and colour -1, never stored.
    static std::shared_ptr<Save::LabelData> CreateNone();
    // The label list of a new album file: ids 0-9, preset n with colour n.
    static std::vector<std::shared_ptr<Save::LabelData>> PresetLabels();

    static engine::Color32 Color(const Save::LabelData& label);

    // The name to show: a preset name follows the chosen language; a name
    // the player gave is shown as given (shaped when right to left), never
    // translated. The no-label entry shows NoneName.
    static std::shared_ptr<ILocalizable> LocalizableName(const Save::LabelData& label);

    // Stores name as the player's own, or nothing when it is exactly the
    // preset name in language (so the label follows later language
    // changes again); ids without preset store nothing.
    static void SetLabelName(Save::LabelData& label, std::string_view name, LanguageCode language);
    static void SetLabelName(Save::LabelData& label, std::string_view name);

    // What the edit window hands to SetLabelName for a typed entry, given
    // the name shown when it opened: nothing for a blank entry or one equal
    // to that name (the label keeps its state), otherwise the entry cut to
    // MaxLabelNameLength characters.
    static std::optional<std::string> TypedName(std::string_view typed, std::string_view shownBefore);

    // Labels are the same label when their ids are; two nulls too.
    static bool Equals(const Save::LabelData* a, const Save::LabelData* b);
};

}  // namespace LocalApplication
