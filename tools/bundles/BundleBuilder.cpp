/*
 * Turns a bundle name into its entries, noting problems in a BuildReport and carrying on where it
 * can. Sprites pass through three stages: plans say what to draw, PaintAtlases makes the pictures
 * on several threads, and EncodeAtlases packs them onto pages, while the contact sheet is drawn
 * from the same pictures. Creature skins reuse the painting stage, each as a small plan of poses
 * that is then composed into one texture. Build picks the route by bundle name, adds the files of
 * the assets folder and last looks for entries that share a name and type.
 */
#include "tools/bundles/BundleBuilder.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "engine/assets/SpriteAtlasCodec.h"
#include "game/core/ImageId.h"
#include "game/core/PrefabId.h"
#include "tools/bundles/AtlasPacker.h"
#include "tools/bundles/BuiltAssets.h"
#include "tools/bundles/ContactSheet.h"
#include "tools/bundles/CreatureFamily.h"
#include "tools/bundles/CreaturePortraits.h"
#include "tools/bundles/CreatureSkin.h"
#include "tools/bundles/FlowerFamily.h"
#include "tools/bundles/JsonFile.h"
#include "tools/bundles/SpriteCatalogue.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

// Callers index the result by key, which needs a JSON object, so any other kind of value is
// reported and turned into nullopt.
std::optional<json> ReadObject(const std::filesystem::path& file, BuildReport& report) {
    auto j = JsonFile::Read(file, report.errors);
    if (j && !j->is_object()) {
        report.errors.push_back(file.string() + ": not a JSON object");
        return std::nullopt;
    }
    return j;
}

// The fallback lets planning go on with an empty table, so one run can report problems from
// several files.
json ReadOr(const std::filesystem::path& file, json fallback, BuildReport& report) {
    auto j = JsonFile::Read(file, report.errors);
    return j ? std::move(*j) : std::move(fallback);
}

// The canvas of a family: bottom-centre pivot unless the catalogue says otherwise.
SpriteSpec FamilyLook(const json& catalogue, const char* family, int width, int height, BuildReport& report) {
    // The defaults go in first, because ApplyFields then lets the catalogue's entry for the family
    // change them.
    SpriteSpec look;
    look.name = std::string("family ") + family;
    look.width = width;
    look.height = height;
    look.pivot = {0.5f, 0.0f};
    const json families = catalogue.value("families", json::object());
    if (families.is_object() && families.contains(family)) SpriteCatalogue::ApplyFields(families[family], look, report.errors);
    return look;
}

}  // namespace

BundleBuilder::BundleBuilder(std::filesystem::path contentDir, std::filesystem::path assetsDir)
    : contentDir_(std::move(contentDir)), assetsDir_(std::move(assetsDir)) {}

std::optional<Palette> BundleBuilder::LoadPalette(BuildReport& report) const {
    return Palette::Load(contentDir_ / "art" / "palette.json", report.errors);
}

std::vector<AtlasPlan> BundleBuilder::PlanAtlases(const json& catalogue, const Palette& palette,
                                                  BuildReport& report) const {
    std::vector<AtlasPlan> plans;
    const auto art = contentDir_ / "art";
    // The catalogue is planned against the full list of image ids, and the plans keep the order in
    // which SpriteCatalogue returns them.
    for (const auto& atlas : SpriteCatalogue::Plan(catalogue, ImageId::all(), report.errors)) {
        const bool language = atlas.name == "ja" || atlas.name == "en";
        AtlasPlan plan{atlas.name, {}};
        for (const auto& spriteSpec : atlas.sprites) {
            PlannedSprite s;
            s.spriteSpec = spriteSpec;
            s.source = art / atlas.name / (spriteSpec.name + ".svg");
            // Sprites of the two language atlases carry the atlas name as their mark, so the same
            // sprite name can be told apart in "ja" and "en".
            if (language) s.mark = atlas.name;
            plan.sprites.push_back(std::move(s));
        }
        plans.push_back(std::move(plan));
    }

    const auto tables = contentDir_ / "gamedata";
    const auto families = art / "families";
    // The "families" value may be of the wrong type, and calling value() on something other than
    // an object throws; hence the is_object test before the flower fields are taken.
    const json familyFields = catalogue.value("families", json::object());
    const auto backFits = FlowerFamily::ReadBackFits(
        familyFields.is_object() ? familyFields.value("flower", json::object()) : json::object(), report.errors);
    auto flowers = FlowerFamily::Plan(ReadOr(tables / "kind.json", json::array(), report),
                                      ReadOr(tables / "variation.json", json::array(), report), families / "flower",
                                      FamilyLook(catalogue, "flower", 96, 160, report), backFits, palette,
                                      report.errors);
    auto creatures = PlanCreatures(FamilyLook(catalogue, "creature", 256, 256, report), palette, report);
    // Portraits join an atlas that is already in plans and add none of their own, so this can run
    // before the atlas names are gathered below.
    AddPortraits(catalogue, palette, plans, report);

    // Atlas names must be unique, since each one becomes the name of an "atlas" entry. A family
    // whose name is taken is reported but still added to the plans.
    std::set<std::string> names;
    for (const auto& p : plans) names.insert(p.name);
    for (auto& family : flowers) {
        if (!names.insert(family.name).second) report.errors.push_back("atlas " + family.name + " is drawn by the flower family; sprites.json must not list it");
        plans.push_back(std::move(family));
    }
    if (!names.insert(creatures.name).second) report.errors.push_back("atlas " + creatures.name + " is drawn by the creature family; sprites.json must not list it");
    plans.push_back(std::move(creatures));
    return plans;
}

std::vector<BundleBuilder::PaintedAtlas> BundleBuilder::PaintAtlases(const std::vector<AtlasPlan>& plans,
                                                                     const Palette& palette, BuildReport& report) {
    // One sprite to draw, with its own result and report. Threads share no output this way, and
    // need no lock while painting.
    struct Job {
        std::size_t atlas;
        std::size_t sprite;
        std::optional<SpritePainter::Painted> result;
        BuildReport report;
    };
    // The list is complete before a thread starts and does not grow afterwards, so the references
    // the workers take into it stay valid.
    std::vector<Job> jobs;
    for (std::size_t a = 0; a < plans.size(); ++a) {
        for (std::size_t s = 0; s < plans[a].sprites.size(); ++s) jobs.push_back({a, s, std::nullopt, {}});
    }
    const SpritePainter painter(palette);
    // Each fetch of the counter hands out a different index, so no two threads draw the same job.
    // A thread stops when its index reaches the end of the list.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            Job& job = jobs[i];
            const PlannedSprite& planned = plans[job.atlas].sprites[job.sprite];
            job.result = painter.Paint(planned, plans[job.atlas].name + "/" + planned.spriteSpec.name, job.report);
        }
    };
    {
        // hardware_concurrency may return 0 when the number is unknown, which the clamp turns into
        // 1. The calling thread works too, so a count of 8 starts 7 workers.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
        // The jthreads join when this block closes. The gathering below relies on that: by then
        // every job has its result.
        std::vector<std::jthread> workers;
        for (unsigned i = 1; i < count; ++i) workers.emplace_back(work);
        work();
    }
    std::vector<PaintedAtlas> painted;
    // A plan without sprites still gets its painted atlas, so painted[i] belongs to plans[i].
    // BuildTextures counts on this when it matches skins to entries.
    for (const auto& plan : plans) painted.push_back({plan.name, {}});
    // Reports and pictures are gathered in plan order, whichever thread drew them.
    for (auto& job : jobs) {
        for (auto& p : job.report.placeholders) report.placeholders.push_back(std::move(p));
        for (auto& e : job.report.errors) report.errors.push_back(std::move(e));
        // Jobs were listed atlas by atlas and sprite by sprite, so appending here restores the
        // order of each plan.
        painted[job.atlas].sprites.push_back(std::move(*job.result));
    }
    return painted;
}

std::vector<engine::BundleEntry> BundleBuilder::EncodeAtlases(const std::vector<PaintedAtlas>& atlases,
                                                              BuildReport& report) {
    std::vector<engine::BundleEntry> entries;
    for (const auto& atlas : atlases) {
        std::vector<AtlasPacker::Size> sizes;
        for (const auto& painted : atlas.sprites) sizes.push_back({painted.image.width(), painted.image.height()});
        // Placements come back in the order of the sizes, which is the order of atlas.sprites; the
        // loop below uses one index for both. An atlas that cannot be packed gets no entry, and
        // the others are still encoded.
        const auto packed = AtlasPacker::Pack(sizes, kMaxPageSide, kPadding);
        if (!packed) {
            report.errors.push_back("atlas " + atlas.name + ": a sprite is larger than a page");
            continue;
        }
        std::vector<ArtImage> pages;
        for (const auto& size : packed->pages) pages.emplace_back(size.width, size.height);
        std::vector<engine::AtlasSprite> sprites;
        for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
            const auto& picture = atlas.sprites[i].image;
            const auto& spriteSpec = atlas.sprites[i].spriteSpec;
            const auto& at = packed->placements[i];
            ArtImage& page = pages[static_cast<std::size_t>(at.page)];
            page.Blit(picture, at.x, at.y);
            engine::AtlasSprite s;
            s.name = spriteSpec.name;
            s.page = at.page;
            // The placement counts y from the top, while the stored rectangle starts at the
            // picture's lower edge. On a page 256 high, a picture 100 high placed at y 2 gets 256
            // - 2 - 100 = 154.
            const float w = static_cast<float>(picture.width());
            const float h = static_cast<float>(picture.height());
            // Sprite rectangles count from the page's bottom row.
            s.rect = engine::Rect(static_cast<float>(at.x), static_cast<float>(page.height() - at.y) - h, w, h);
            s.pivot = spriteSpec.pivot;
            // Borders are multiplied by the sprite's scale: a border of 8 at scale 2 is stored as
            // 16.
            s.border = {spriteSpec.border.x * spriteSpec.scale, spriteSpec.border.y * spriteSpec.scale, spriteSpec.border.z * spriteSpec.scale,
                        spriteSpec.border.w * spriteSpec.scale};
            s.pixelsPerUnit = spriteSpec.unitPixels();
            sprites.push_back(std::move(s));
        }
        std::vector<engine::SpriteAtlasCodec::Page> stored;
        // Rows are stored bottom first, matching the way the sprite rectangles count y.
        for (const auto& page : pages) stored.push_back({page.width(), page.height(), page.RgbaRowsBottomUp()});
        entries.push_back({atlas.name, "atlas", engine::SpriteAtlasCodec::Encode(sprites, stored)});
    }
    return entries;
}

ArtImage BundleBuilder::ContactSheetOf(const std::vector<PaintedAtlas>& atlases) {
    // The groups point at the pictures inside atlases without copying them, which holds because
    // the sheet is drawn before this function returns.
    std::vector<ContactSheet::Group> groups;
    for (const auto& atlas : atlases) {
        ContactSheet::Group group{atlas.name, {}};
        for (const auto& painted : atlas.sprites) group.entries.push_back({painted.spriteSpec.name, &painted.image});
        groups.push_back(std::move(group));
    }
    return ContactSheet::Draw(groups);
}

std::vector<engine::BundleEntry> BundleBuilder::BuildTextures(const std::string& bundleName,
                                                              BuildReport& report) const {
    std::vector<engine::BundleEntry> entries;
    const auto list = ReadObject(contentDir_ / "textures" / (bundleName + ".json"), report);
    if (!list) return entries;
    const auto palette = LoadPalette(report);
    if (!palette) return entries;
    const SpritePainter painter(*palette);
    std::optional<AtlasPlan> creatures;  // planned on the first skin
    // Skins are painted together after the list, on the atlas painters' threads.
    std::vector<AtlasPlan> skins;
    std::vector<std::size_t> skinEntries;
    for (const auto& item : list->value("textures", json::array())) {
        PlannedSprite planned;
        // An item that is not an object ends up with an empty name and is refused just below, so
        // the later lookups by key work on objects only.
        planned.spriteSpec.name = item.is_object() ? item.value("name", std::string()) : std::string();
        if (planned.spriteSpec.name.empty()) {
            report.errors.push_back(bundleName + ".json: every texture needs a name");
            continue;
        }
        const std::string where = bundleName + "/" + planned.spriteSpec.name;
        if (item.contains("creatureSkin")) {
            if (!item["creatureSkin"].is_number_integer()) {
                report.errors.push_back(where + ": creatureSkin must be a creature kind id");
                continue;
            }
            // The plan covers all kinds and does not depend on the item, so later skins reuse it
            // and the creature tables are read once for this bundle.
            if (!creatures) {
                SpriteSpec cell;
                cell.name = "skin cell";
                cell.width = cell.height = CreatureSkin::kCellPixels;
                creatures = PlanCreatures(cell, *palette, report);
            }
            auto poses = SkinPoses(*creatures, item["creatureSkin"].get<int>(), where, report);
            if (!poses) continue;
            // The entry is added now with no bytes, to hold its place in list order until the
            // skins are painted. An index is kept because a pointer would break when entries
            // grows.
            skinEntries.push_back(entries.size());
            skins.push_back(std::move(*poses));
            entries.push_back({planned.spriteSpec.name, "texture", {}});
            continue;
        }
        SpriteCatalogue::ApplyFields(item, planned.spriteSpec, report.errors);
        planned.source = contentDir_ / "textures" / bundleName / (planned.spriteSpec.name + ".svg");
        // A picture drawn for the atlases may serve as a texture too (a
        // guest's coat), so it has one source.
        if (item.contains("source")) {
            const std::string source = item["source"].is_string() ? item["source"].get<std::string>() : std::string();
            // A ".." anywhere in the text is refused, even inside a file name such as "a..b.svg".
            // The texture is then left out of the bundle.
            if (source.empty() || source.find("..") != std::string::npos) {
                report.errors.push_back(where + ": source must be a path inside content/");
                continue;
            }
            planned.source = contentDir_ / source;
        }
        const auto painted = painter.Paint(planned, where, report);
        entries.push_back({planned.spriteSpec.name, "texture", painted.image.EncodePng()});
    }
    const auto painted = PaintAtlases(skins, *palette, report);
    for (std::size_t i = 0; i < painted.size(); ++i) {
        // Compose receives the poses in plan order. The pointers lead into painted, which outlives
        // the call.
        std::vector<const ArtImage*> pictures;
        for (const auto& pose : painted[i].sprites) pictures.push_back(&pose.image);
        entries[skinEntries[i]].bytes = CreatureSkin::Compose(pictures).EncodePng();
    }
    return entries;
}

void BundleBuilder::AddPortraits(const json& catalogue, const Palette& palette, std::vector<AtlasPlan>& plans,
                                 BuildReport& report) const {
    // Portraits are planned on canvases of their own, so CreaturePortraits gets a callback that
    // plans the creature family for whatever look it asks for.
    auto portraits = CreaturePortraits::Plan(
        catalogue.value("portraits", json()), catalogue.value("default", json::object()),
        [&](const SpriteSpec& look) { return PlanCreatures(look, palette, report); }, report.errors);
    if (portraits.empty()) return;
    auto atlas = std::find_if(plans.begin(), plans.end(),
                              [](const AtlasPlan& p) { return p.name == SpriteCatalogue::kDefaultAtlas; });
    if (atlas == plans.end()) return;
    // Accepted portraits enter the set as well, so a clash between two portraits is caught like
    // one with a catalogue sprite. The later one is reported and dropped.
    std::set<std::string> names;
    for (const auto& s : atlas->sprites) names.insert(s.spriteSpec.name);
    for (auto& portrait : portraits) {
        if (!names.insert(portrait.spriteSpec.name).second) {
            report.errors.push_back("portrait \"" + portrait.spriteSpec.name + "\" has the name of another sprite");
            continue;
        }
        atlas->sprites.push_back(std::move(portrait));
    }
}

// Reads its four tables on each call, so a caller that needs the same look again should keep the
// plan.
AtlasPlan BundleBuilder::PlanCreatures(const SpriteSpec& look, const Palette& palette, BuildReport& report) const {
    const auto tables = contentDir_ / "gamedata";
    const auto creature = contentDir_ / "art" / "families" / "creature";
    CreatureFamily::Tables creatureTables{ReadOr(tables / "hedgehog.json", json::array(), report),
                                          ReadOr(tables / "eventCharas.json", json::array(), report),
                                          ReadOr(creature / "kinds.json", json::object(), report),
                                          ReadOr(creature / "poses.json", json(), report)};
    return CreatureFamily::Plan(creatureTables, creature, look, palette, report.errors);
}

std::optional<AtlasPlan> BundleBuilder::SkinPoses(const AtlasPlan& creatures, int kindId, const std::string& where,
                                                  BuildReport& report) {
    // The underscore closes the name: without it, a kind named "k1" would also take the sprites of
    // "k12".
    const std::string prefix = CreatureFamily::KindName(kindId) + "_";
    // The plan is named after the texture, so PaintAtlases labels each pose with the texture's
    // path followed by the sprite name.
    AtlasPlan poses{where, {}};
    for (const auto& sprite : creatures.sprites) {
        if (sprite.spriteSpec.name.rfind(prefix, 0) == 0) poses.sprites.push_back(sprite);
    }
    if (poses.sprites.empty()) {
        report.errors.push_back(where + ": creature kind " + std::to_string(kindId) +
                                " is in neither hedgehog.json nor eventCharas.json");
        return std::nullopt;
    }
    return poses;
}

std::vector<engine::BundleEntry> BundleBuilder::BuildTemplates(const std::vector<std::string>& names) {
    std::vector<engine::BundleEntry> entries;
    // A template is a name and a type only; its bytes stay empty.
    for (const auto& name : names) entries.push_back({name, "template", {}});
    return entries;
}

std::vector<engine::BundleEntry> BundleBuilder::BuildMaterials(BuildReport& report) const {
    std::vector<engine::BundleEntry> entries;
    std::error_code ec;
    const auto folder = contentDir_ / "materials";
    std::vector<std::filesystem::path> files;
    // With the error code given, a folder that cannot be opened yields an empty range instead of
    // an exception, and so no materials.
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        if (item.path().extension() == ".json") files.push_back(item.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const auto j = ReadObject(file, report);
        if (!j) continue;
        if (!j->contains("shader") || !(*j)["shader"].is_string()) {
            report.errors.push_back(file.string() + ": a material needs a \"shader\" name");
            continue;
        }
        // The parsed JSON is written out again in compact form with its keys sorted, so spacing
        // and key order in the source file do not change the bundle's bytes.
        const std::string text = j->dump();
        entries.push_back({file.stem().string(), "material", std::vector<std::uint8_t>(text.begin(), text.end())});
    }
    return entries;
}

std::vector<engine::BundleEntry> BundleBuilder::Build(const std::string& bundleName, BuildReport& report,
                                                      std::vector<std::uint8_t>* contactSheet) const {
    std::vector<engine::BundleEntry> entries;
    if (bundleName == "spriteatlas") {
        const auto catalogue = ReadObject(contentDir_ / "art" / "sprites.json", report);
        const auto palette = LoadPalette(report);
        if (!catalogue) {
            report.errors.push_back("content/art/sprites.json is missing");
        } else if (palette) {
            // The pictures are kept in a variable because both the packing and the contact sheet
            // need them. An atlas that fails to pack still shows on the sheet.
            const auto painted = PaintAtlases(PlanAtlases(*catalogue, *palette, report), *palette, report);
            entries = EncodeAtlases(painted, report);
            if (contactSheet) *contactSheet = ContactSheetOf(painted).EncodePng();
        }
    } else if (bundleName == "prefab") {
        entries = BuildTemplates(PrefabId::all());
    } else if (bundleName == "material") {
        entries = BuildMaterials(report);
    } else {
        entries = BuildTextures(bundleName, report);
    }
    // Runs for every bundle, after the entries made from content/, so the check below also finds a
    // clash between the two sources.
    BuiltAssets::Add(assetsDir_ / bundleName, entries, report.errors);

    // Name and type together must be unique: a texture "a" beside an audio clip "a" is fine, two
    // textures "a" are an error. Both entries stay in the list, and the error is what marks the
    // build as failed.
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& e : entries) {
        if (!seen.insert({e.name, e.type}).second) {
            report.errors.push_back(bundleName + ": two " + e.type + " assets named \"" + e.name + "\"");
        }
    }
    return entries;
}

}  // namespace LocalApplication
