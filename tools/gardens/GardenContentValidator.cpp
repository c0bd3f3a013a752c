/*
 * Checks garden layouts and room families against the game tables and a catalogue of sprites. Run
 * goes through the layouts first, then the garden rows of the background table, then the room
 * families. A problem does not stop the run: broken rules gather as error messages and absent
 * sprites in a list of their own, both in one shared findings object that is handed out at the
 * end. The geometric tests rest on GroundGeometry, and the ground is taken to be the plane y = 0.
 */
#include "tools/gardens/GardenContentValidator.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "game/data/master/OdsTables.h"
#include "game/garden/garden/GardenSceneBuilder.h"
#include "tools/gardens/GroundGeometry.h"

namespace LocalApplication {
namespace {

// Slack in world units, used both for the height above or below y = 0 and for the edges of the
// ground box, so that rounding in stored coordinates is no error.
constexpr float kGroundTolerance = 1e-3f;
const char* const kSeasonWords[] = {"spring", "summer", "autumn", "winter"};

// Pads with zeros to at least the given digits and never cuts: 7 in two digits gives "07", 123 in
// two digits stays "123".
std::string Padded(int value, int digits) {
    char text[24];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

std::string Text(engine::Vector3 p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", p.x, p.y, p.z);
    return text;
}

template <class Row>
std::string RowName(const char* table, const Row& row) {
    return std::string(table) + " row (id " + std::to_string(row.Id()) + ")";
}

// Holds references to its inputs, which must outlive it, and serves for a single Run.
class Check {
public:
    Check(const OdsTables& tables, const GardenContentValidator::Content& content,
          const GardenContentValidator::SpriteCatalogue& catalogue)
        : t(tables), content(content), catalogue(catalogue) {}

    // The findings are a member, so they would be copied without the explicit move; afterwards the
    // member is left moved-from, which is why a second Run on the same object would not be
    // reliable.
    GardenContentValidator::Findings Run() {
        for (const auto& [name, layout] : content.layouts) Layout(name, layout);
        GardenRows();
        RoomFamilies();
        return std::move(findings);
    }

private:
    void Error(const std::string& what) { findings.errors.push_back(what); }

    // An atlas absent from the catalogue counts as lacking the sprite. Each atlas/sprite pair is
    // listed once, however many layouts or rows ask for it.
    void NeedSprite(const std::string& atlas, const std::string& sprite) {
        const auto it = catalogue.find(atlas);
        if (it != catalogue.end() && it->second.count(sprite)) return;
        const std::string entry = atlas + "/" + sprite;
        if (std::find(findings.missingSprites.begin(), findings.missingSprites.end(), entry) ==
            findings.missingSprites.end()) {
            findings.missingSprites.push_back(entry);
        }
    }

    // The height is tested first and on its own; after that one polygon containing the point is
    // enough.
    static bool Walkable(const BackgroundItem& layout, engine::Vector3 p) {
        if (std::fabs(p.y) > kGroundTolerance) return false;
        for (const auto& polygon : layout.NavMesh().polygons) {
            if (GroundGeometry::Contains(polygon.vertices, p)) return true;
        }
        return false;
    }

    void NeedWalkable(const std::string& name, const BackgroundItem& layout, const std::string& what,
                      engine::Vector3 p) {
        if (!Walkable(layout, p)) Error(name + ": " + what + " " + Text(p) + " is not on a walkable polygon");
    }

    // Checks one layout by itself, without the tables: first the mesh, then the positions that
    // must lie on it. Later checks still run after an earlier one fails, so an empty mesh also
    // brings an error for each position tested.
    void Layout(const std::string& name, const BackgroundItem& layout) {
        const auto& mesh = layout.NavMesh();
        const auto& box = layout.CameraBounds();
        if (mesh.areaMask != NavMeshData::WanderingAreaMask) {
            Error(name + ": the walkable area mask is " + std::to_string(mesh.areaMask) + ", not " +
                  std::to_string(NavMeshData::WanderingAreaMask));
        }
        if (mesh.polygons.empty()) Error(name + ": no walkable polygon");
        if (box.size().x <= 0) Error(name + ": the ground box has no width");
        for (std::size_t i = 0; i < mesh.polygons.size(); ++i) {
            const std::string polygon = name + ": polygon " + std::to_string(i);
            const auto& vertices = mesh.polygons[i].vertices;
            if (!GroundGeometry::IsConvex(vertices)) Error(polygon + " is not convex");
            for (const auto& v : vertices) {
                if (std::fabs(v.y) > kGroundTolerance) Error(polygon + ": corner " + Text(v) + " is off the ground plane");
                const auto mn = box.min(), mx = box.max();
                // Only x and z are held against the box, as the height has just been checked
                // against the plane.
                if (v.x < mn.x - kGroundTolerance || v.x > mx.x + kGroundTolerance || v.z < mn.z - kGroundTolerance ||
                    v.z > mx.z + kGroundTolerance) {
                    Error(polygon + ": corner " + Text(v) + " is outside the ground box");
                }
            }
        }
        Connected(name, mesh);

        NeedWalkable(name, layout, "the entry", layout.EntryPos());
        for (std::size_t i = 0; i < layout.FieldOffsets().size(); ++i) {
            // Field offsets are relative to the common fields position: a base of (1, 0, 2) and an
            // offset of (3, 0, 0) test the point (4, 0, 2).
            NeedWalkable(name, layout, "field " + std::to_string(i), layout.FieldsPos() + layout.FieldOffsets()[i]);
        }
        if (layout.FieldOffsets().empty()) Error(name + ": no field");
        // This position is worked out from the box width, so a wrong box can show up here as well.
        NeedWalkable(name, layout, "the favourite space", layout.FavoriteSpacePosition(box.size().x));
        const auto& places = layout.PlaceDataList();
        const int count = static_cast<int>(places.size());
        for (int i = 0; i < count; ++i) {
            const auto& place = places[static_cast<std::size_t>(i)];
            const std::string which = "place " + std::to_string(i);
            // Places of other types need not stand on walkable ground.
            if (place.placeType == PlaceType(PlaceType::Floor)) NeedWalkable(name, layout, which, place.position);
            if (place.placeType.value > PlaceType::Table) Error(name + ": " + which + " has no place type");
            for (const auto& [partner, index] : {std::pair{"right", place.rightIndex}, {"under", place.underIndex}}) {
                // An index of -1 means no partner. With three places, place 1 may name -1, 0 or 2;
                // 1 itself, 3 and -2 are refused.
                if (index == i || index < -1 || index >= count) {
                    Error(name + ": " + which + ": the " + partner + " partner " + std::to_string(index) +
                          " is not another place of the layout");
                }
            }
        }
        for (const auto& [guest, spots] :
             {std::pair{"Mivi", &layout.MiviPositions()}, std::pair{"Garuno", &layout.GarunoPositions()}}) {
            for (std::size_t i = 0; i < spots->size(); ++i) {
                NeedWalkable(name, layout, std::string(guest) + " spot " + std::to_string(i), (*spots)[i].position);
            }
        }
        if (name == BackgroundItem::initGardenName) {
            // The small garden shows its first fields only; the tutorial sows
            // exactly as many, with the seeds it has the player buy.
            const std::size_t shown = GardenSceneBuilder::kFirstExpandedField;
            if (layout.FieldOffsets().size() != shown) {
                Error(name + ": " + std::to_string(layout.FieldOffsets().size()) + " fields, not the " +
                      std::to_string(shown) + " the garden shows before the expansion");
            }
            for (const auto& spot : GardenContentValidator::TutorialSampleSpots()) {
                NeedWalkable(name, layout, "the tutorial sample spot", spot);
            }
        }
        for (const auto& layer : layout.ParallaxList()) {
            // A layer needs one sprite per season, named by the season word followed by the
            // layer's sprite id: an id of "_1" asks for "spring_1" through "winter_1".
            for (const char* season : kSeasonWords) NeedSprite(layout.BackAtlas(), season + layer.SpriteId());
        }
    }

    // Flood fill from polygon 0 over touching polygons. If 0 touches 1 and 2 touches only 3, both
    // 2 and 3 are reported. An empty mesh returns at once, since Layout has already reported it
    // and there is no polygon 0 to start from.
    void Connected(const std::string& name, const NavMeshData& mesh) {
        const std::size_t n = mesh.polygons.size();
        if (n == 0) return;
        std::vector<bool> reached(n, false);
        std::vector<std::size_t> todo{0};
        reached[0] = true;
        while (!todo.empty()) {
            const std::size_t at = todo.back();
            todo.pop_back();
            for (std::size_t j = 0; j < n; ++j) {
                if (!reached[j] && GroundGeometry::Touch(mesh.polygons[at].vertices, mesh.polygons[j].vertices)) {
                    // Marked when queued rather than when taken out, so a polygon with several
                    // reached neighbours is queued once.
                    reached[j] = true;
                    todo.push_back(j);
                }
            }
        }
        for (std::size_t j = 0; j < n; ++j) {
            if (!reached[j]) Error(name + ": polygon " + std::to_string(j) + " is not connected to polygon 0");
        }
    }

    // The parts family's sprites in one layout's parts atlas.
    void PartsSprites(const BackgroundItem& layout, int family) {
        // The "_00" sprite is asked for in every slot from fence to space, whether or not the
        // family has a row for it.
        for (int type = GardenPartsOds::PartsGardenFence; type <= GardenPartsOds::PartsGardenSpace; ++type) {
            NeedSprite(layout.PartsAtlas(), "bg_parts" + std::to_string(type) + "_00");
        }
        for (const auto& part : t.gardenParts) {
            if (part.PartsKind() != family || part.IsSet()) continue;
            // The last two digits of the id number the sprite within its slot: id 3205 in slot 2
            // gives "bg_parts2_05".
            NeedSprite(layout.PartsAtlas(),
                       "bg_parts" + std::to_string(part.PartsType()) + "_" + Padded(part.Id() % 100, 2));
        }
    }

    // Ties each garden row to its layout and its parts family. The default parts are checked even
    // when the layout is missing, as they depend on the tables alone.
    void GardenRows() {
        const BackgroundOds* first = nullptr;
        for (const auto& row : t.backgrounds) {
            if (row.BgType() != BackgroundOds::BgGarden) continue;
            if (first == nullptr) first = &row;
            const std::string name = BackgroundItem::AssetName(true, row.Id());
            const auto it = content.layouts.find(name);
            if (it == content.layouts.end()) {
                Error(RowName("backgrounds", row) + ": no layout " + name);
            } else {
                PartsSprites(it->second, row.PartsKind());
            }
            for (int type = GardenPartsOds::PartsGardenFence; type <= GardenPartsOds::PartsGardenSpace; ++type) {
                // The default part's id follows from family and slot: family 3, slot 2 gives 3200,
                // whose last two digits match the "_00" sprite. A row with that id must also be
                // marked default and carry the same slot.
                const int id = row.PartsKind() * 1000 + type * 100;
                const auto part = std::find_if(t.gardenParts.begin(), t.gardenParts.end(),
                                               [id](const GardenPartsOds& p) { return p.Id() == id; });
                if (part == t.gardenParts.end() || !part->IsDefault() || part->PartsType() != type) {
                    Error(RowName("backgrounds", row) + ": parts family " + std::to_string(row.PartsKind()) +
                          " has no default part " + std::to_string(id) + " for slot " + std::to_string(type));
                }
            }
        }
        const auto init = content.layouts.find(BackgroundItem::initGardenName);
        if (init == content.layouts.end()) {
            Error(std::string("no layout ") + BackgroundItem::initGardenName);
        } else if (first != nullptr) {
            // The initial garden is looked up by its fixed name and is checked with the parts
            // family of the first garden row in table order. Without any garden row there is no
            // family to check it with.
            PartsSprites(init->second, first->PartsKind());
        }
    }

    // The wall rows define which families exist; floors, parts, settings and sprites are then
    // checked against each family.
    void RoomFamilies() {
        std::set<int> families;
        for (const auto& row : t.backgrounds) {
            if (row.BgType() == BackgroundOds::BgRoomWall) families.insert(row.PartsKind());
        }
        // Only receives the output of TryGetData; the return value alone is used.
        RoomSettings::RoomData entry;
        for (int family : families) {
            const std::string atlas = "Room" + std::to_string(family);
            const std::string what = "room family " + std::to_string(family);
            const bool hasFloor = std::any_of(t.backgrounds.begin(), t.backgrounds.end(), [family](const auto& row) {
                return row.BgType() == BackgroundOds::BgRoomFloor && row.PartsKind() == family && row.IsDefault();
            });
            if (!hasFloor) Error(what + ": no default floor");
            if (!content.roomSettings.TryGetData(family, entry)) Error(what + ": no RoomSettings entry");
            std::set<int> types;
            for (const auto& part : t.roomParts) {
                if (part.PartsKind() != family) continue;
                types.insert(part.PartsType());
                // The last four digits of the id name the sprite: 31204 gives "room_parts_1204".
                NeedSprite(atlas, "room_parts_" + Padded(part.Id() % 10000, 4));
            }
            // The set is sorted and free of duplicates, so slots must run 0, 1, 2 and on without a
            // gap. Slots 0, 1, 3 stop at 3 with slot 2 reported missing. A family without parts
            // passes.
            int expected = 0;
            for (int type : types) {
                if (type != expected) {
                    Error(what + ": part slot " + std::to_string(expected) + " is missing before slot " +
                          std::to_string(type));
                    // After a gap the expected number would stay behind, and each later slot would
                    // repeat the same error.
                    break;
                }
                ++expected;
            }
            for (const auto& row : t.backgrounds) {
                // Garden rows may share the family number; the type tests below leave them out.
                if (row.PartsKind() != family) continue;
                // The last three digits count, padded to two: 3005 gives "wall_05" and 3120 gives
                // "wall_120".
                if (row.BgType() == BackgroundOds::BgRoomWall) NeedSprite(atlas, "wall_" + Padded(row.Id() % 1000, 2));
                if (row.BgType() == BackgroundOds::BgRoomFloor) NeedSprite(atlas, "floor_" + Padded(row.Id() % 1000, 2));
            }
        }
        // The loop above starts from walls, so a floor whose family has no wall would go unnoticed
        // without this pass.
        for (const auto& row : t.backgrounds) {
            if (row.BgType() == BackgroundOds::BgRoomFloor && !families.count(row.PartsKind())) {
                Error(RowName("backgrounds", row) + ": no wall of room family " + std::to_string(row.PartsKind()));
            }
        }
    }

    const OdsTables& t;
    const GardenContentValidator::Content& content;
    const GardenContentValidator::SpriteCatalogue& catalogue;
    GardenContentValidator::Findings findings;
};

}  // namespace

// Built on the first call and kept for the program's life, so the returned reference stays valid.
// The points must be walkable in the initial garden's layout.
const std::vector<engine::Vector3>& GardenContentValidator::TutorialSampleSpots() {
    static const std::vector<engine::Vector3> spots{{-3.5f, 0, -1}, {0, 0, 2}, {3.5f, 0, -1}};
    return spots;
}

GardenContentValidator::Findings GardenContentValidator::Validate(const OdsTables& tables, const Content& content,
                                                                  const SpriteCatalogue& catalogue) {
    return Check(tables, content, catalogue).Run();
}

}  // namespace LocalApplication
