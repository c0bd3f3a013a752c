#pragma once
// A gift wrapping: the paper of a style, a decoration of it, or a background
// paper of the gift picture. Icons, textures and animation templates are
// loaded by the sharing code; this is the table part.
#include <span>
#include <string>
#include <vector>

#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class WrappingOds : public OdsBase<WrappingOds> {
public:
    static constexpr int CategoryWrapping = 0;
    static constexpr int CategoryParts1 = 1;
    static constexpr int CategoryParts2 = 2;
    static constexpr int CategoryBackground = 3;
    static constexpr int CategoryLength = 4;
    // Ids are category * CategoryStep + number.
    static constexpr int CategoryStep = 10000;
    static constexpr int StyleCount = 8;
    // Icons, textures and the per-style animation templates share it.
    static constexpr const char* NamePrefix = "wrapping_";

    int Category() const { return id / CategoryStep; }
    int Silver() const { return silver; }
    int Gold() const { return gold; }
    int Anime() const { return anime; }
    int EventId() const { return eventId; }
    const std::string& AnimeName() const { return animeName; }
    // "wrapping_<Id>": the icon sprite and the texture of the row.
    std::string AssetName() const { return NamePrefix + std::to_string(id); }
    // "wrapping_<anime>": the animation template of the row's style.
    std::string TemplateName() const { return TemplateName(anime); }
    static std::string TemplateName(int anime) { return NamePrefix + std::to_string(anime); }

    // A row with any price: both currencies are offered as alternatives, so
    // both must be set.
    bool IsPriced() const { return silver > 0 || gold > 0; }

    // The rules the wrapping screens rely on, one message per broken rule,
    // naming the row: ids ascending, a known category, a style in range for
    // the style categories, prices not negative and set in both currencies on
    // a priced row, every style with a wrapping row, at least one background,
    // events that exist.
    static std::vector<std::string> Validate(std::span<const WrappingOds> rows, std::span<const int> eventIds) {
        std::vector<std::string> errors;
        auto fail = [&errors](std::size_t index, const WrappingOds& row, const std::string& what) {
            errors.push_back("wrappings row " + std::to_string(index) + " (id " + std::to_string(row.id) +
                             "): " + what);
        };
        bool styleHasWrapping[StyleCount] = {};
        bool hasBackground = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const WrappingOds& row = rows[i];
            if (i > 0 && row.id <= rows[i - 1].id) fail(i, row, "id not above the previous row's");
            if (row.id < 0 || row.Category() >= CategoryLength) fail(i, row, "no such category");
            if (row.Category() == CategoryBackground) hasBackground = true;
            if (row.id >= 0 && row.Category() < CategoryBackground) {
                if (row.anime < 0 || row.anime >= StyleCount) {
                    fail(i, row, "style " + std::to_string(row.anime) + " outside 0.." + std::to_string(StyleCount - 1));
                } else if (row.Category() == CategoryWrapping) {
                    styleHasWrapping[row.anime] = true;
                }
            }
            if (row.silver < 0 || row.gold < 0) fail(i, row, "negative price");
            if (row.IsPriced() && (row.silver <= 0 || row.gold <= 0)) fail(i, row, "priced in one currency only");
            if (row.eventId >= 0) {
                bool known = false;
                for (const int eventId : eventIds) known = known || eventId == row.eventId;
                if (!known) fail(i, row, "event " + std::to_string(row.eventId) + " not in eventDates");
            }
        }
        for (int style = 0; style < StyleCount; ++style) {
            if (!styleHasWrapping[style]) errors.push_back("wrappings: style " + std::to_string(style) + " has no wrapping row");
        }
        if (!hasBackground) errors.push_back("wrappings: no background row");
        return errors;
    }

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("silver", self.silver);
        v("gold", self.gold);
        v("anime", self.anime);
        v("eventId", self.eventId);
        v("animeName", self.animeName);
    }

private:
    int silver = 0;
    int gold = 0;
    int anime = 0;
    int eventId = -1;
    std::string animeName;
};

}  // namespace LocalApplication
