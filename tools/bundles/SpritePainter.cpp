/*
 * Paints one planned sprite from its SVG source, or makes a coloured tile when there is nothing to
 * draw. In Paint the text passes through palette expansion, HideGroups and, if set, WithViewBox
 * before it is rendered, so these three edit plain text. The rendered picture is then kept,
 * cropped or squared as the sprite's fit asks, and the returned spec is adjusted to match.
 * Failures go into the shared BuildReport, and Paint still returns a tile, so a caller can go on
 * to the next sprite.
 */
#include "tools/bundles/SpritePainter.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace LocalApplication {
namespace {

// A pastel colour of its own for every name, so neighbouring tiles differ.
std::uint32_t TintOf(const std::string& name) {
    // An FNV-1a hash: it depends on nothing but the name, so a tile keeps its colour from build to
    // build.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    const int hue = static_cast<int>(h % 360);
    auto channel = [hue](int offset) {
        // The channels sit 120 degrees apart and stay within 150..250, which keeps the tint pale.
        // Hue 0 gives distances 180, 60 and 60, so red 250, green 183 and blue 183.
        const int d = std::abs((hue + offset) % 360 - 180);  // 0..180
        return static_cast<std::uint32_t>(150 + d * 100 / 180);
    };
    return (channel(0) << 16) | (channel(120) << 8) | channel(240);
}

// Start of the tag that carries id="value" (or id='value'), or npos.
std::size_t TagWithId(const std::string& svg, const std::string& id, std::size_t from, std::size_t* idAt) {
    for (const char quote : {'"', '\''}) {
        // The closing quote is part of the needle, so looking for "leaf" does not stop at "leaf2".
        const std::string needle = std::string("id=") + quote + id + quote;
        std::size_t at = svg.find(needle, from);
        while (at != std::string::npos) {
            // Only a whole attribute name counts ("data-id" is not "id").
            if (at > 0 && (svg[at - 1] == ' ' || svg[at - 1] == '\n' || svg[at - 1] == '\t' || svg[at - 1] == '\r')) {
                *idAt = at;
                return svg.rfind('<', at);
            }
            at = svg.find(needle, at + 1);
        }
    }
    return std::string::npos;
}

}  // namespace

std::string SpritePainter::HideGroups(const std::string& svg, const std::vector<std::string>& ids,
                                      const std::string& where, std::vector<std::string>& errors) {
    std::string out = svg;
    for (const auto& id : ids) {
        std::size_t idAt = 0;
        // Each id is searched from the start again, because the insertion for the one before has
        // shifted the offsets.
        const std::size_t tag = TagWithId(out, id, 0, &idAt);
        if (tag == std::string::npos || out.compare(tag, 3, "<g ") != 0) {
            errors.push_back(where + ": has no <g id=\"" + id + "\">");
            continue;
        }
        // The new attribute goes right before id, where whitespace already separates it from what
        // precedes: <g id="leaf"> becomes <g display="none" id="leaf">.
        out.insert(idAt, "display=\"none\" ");
    }
    return out;
}

std::string SpritePainter::WithViewBox(const std::string& svg, const std::string& viewBox) {
    const std::size_t root = svg.find("<svg");
    if (root == std::string::npos) return svg;
    const std::size_t end = svg.find('>', root);
    std::string out = svg;
    const std::size_t own = out.find("viewBox=\"", root);
    // A viewBox past the end of the root tag belongs to a nested element and must stay as it is.
    if (own != std::string::npos && own < end) {
        // 9 is the length of viewBox=" up to and including the quote, so only the value is
        // replaced.
        const std::size_t from = own + 9;
        out.replace(from, out.find('"', from) - from, viewBox);
    } else {
        out.insert(root + 4, " viewBox=\"" + viewBox + "\"");
    }
    return out;
}

ArtImage SpritePainter::Tile(const SpriteSpec& spriteSpec, const std::string& mark) {
    return ArtImage::Tile(spriteSpec.name, mark, spriteSpec.pixelWidth(), spriteSpec.pixelHeight(), TintOf(spriteSpec.name));
}

SpritePainter::Painted SpritePainter::Paint(const PlannedSprite& sprite, const std::string& where,
                                            BuildReport& report) const {
    std::ifstream in(sprite.source, std::ios::binary);
    if (!in) {
        report.placeholders.push_back(where);
        return {Tile(sprite.spriteSpec, sprite.mark), sprite.spriteSpec};
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string file = sprite.source.string();
    // The report is shared by many sprites, so this one's failures are told by growth of the list,
    // not by its being non-empty.
    const std::size_t errorsBefore = report.errors.size();
    std::string svg = palette_.Expand(text, sprite.slots, file, report.errors);
    svg = HideGroups(svg, sprite.hiddenGroups, file, report.errors);
    if (!sprite.viewBox.empty()) svg = WithViewBox(svg, sprite.viewBox);
    std::string error;
    auto art = report.errors.size() == errorsBefore
                   ? ArtImage::FromSvgText(svg, file, sprite.spriteSpec.pixelWidth(), sprite.spriteSpec.pixelHeight(), &error)
                   : std::nullopt;
    if (!art) {
        // The error is empty when drawing was skipped, since the earlier steps have reported their
        // own.
        if (!error.empty()) report.errors.push_back(error);
        return {Tile(sprite.spriteSpec, sprite.mark), sprite.spriteSpec};
    }
    SpriteSpec spriteSpec = sprite.spriteSpec;
    if (sprite.fit == PlannedSprite::Fit::Canvas) return {std::move(*art), spriteSpec};

    const int drawn = art->DrawnHeight();
    ArtImage cut = art->Cropped(0, 0, art->width(), drawn);
    if (sprite.fit == PlannedSprite::Fit::CropToArt) {
        // Back from drawn to intended pixels, rounded and at least 1: 50 rows at scale 0.75 give
        // 67, which pixelHeight() turns into 50 again. Width and pivot stay as planned.
        spriteSpec.height = std::max(1, static_cast<int>(drawn / spriteSpec.scale + 0.5f));
        return {std::move(cut), spriteSpec};
    }
    const int side = art->width();
    spriteSpec.width = spriteSpec.height = std::max(1, static_cast<int>(side / spriteSpec.scale + 0.5f));
    // The square replaces both dimensions, and the planned pivot gives way to the centre.
    spriteSpec.pivot = {0.5f, 0.5f};
    return {cut.FittedInto(side, side), spriteSpec};
}

}  // namespace LocalApplication
