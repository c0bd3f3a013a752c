#pragma once
// The named colours of content/art/palette.json and their expansion in SVG
// sources: "@name" anywhere in the text (attributes, style values, stop
// colours) becomes the entry's "#rrggbb". Family sources add slots
// ("@petal", "@body-light"): a slot names a palette base, and its -light and
// -dark forms follow that base's.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace LocalApplication {

class Palette {
public:
    // slot name -> palette base name, e.g. {"petal", "red"}.
    using Slots = std::map<std::string, std::string>;

    Palette() = default;
    explicit Palette(std::map<std::string, std::string> colours) : colours_(std::move(colours)) {}

    // nullopt (with the reason in errors) for a missing file, a file that is
    // no flat object of names to "#rrggbb", or a base without its -light and
    // -dark variants.
    static std::optional<Palette> Load(const std::filesystem::path& file, std::vector<std::string>& errors);

    bool Has(const std::string& name) const { return colours_.count(name) != 0; }
    const std::map<std::string, std::string>& colours() const { return colours_; }

    // The source text with every palette and slot name replaced. Each
    // unknown name and each free hex colour is an error naming where (the
    // file) and the name; comments are left as they are.
    std::string Expand(const std::string& svg, const Slots& slots, const std::string& where,
                       std::vector<std::string>& errors) const;

private:
    std::optional<std::string> Lookup(const std::string& name, const Slots& slots) const;

    std::map<std::string, std::string> colours_;
};

}  // namespace LocalApplication
