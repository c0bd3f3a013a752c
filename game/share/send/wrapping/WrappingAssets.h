#pragma once
// What a wrapping row needs of the engine and the other tables: its event,
// whether it is offered now, its icon, its texture and the animation
// template of its style. The table row itself stays plain data.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace LocalApplication {

class EventDateOds;
class WrappingOds;

class WrappingAssets {
public:
    // The event row of an event row; null for an always-offered row and for
    // an event id without a row.
    static const EventDateOds* EventData(const WrappingOds& row);
    // Offered now: always without an event, else only while its event runs;
    // a missing event row means not offered.
    static bool EnableShop(const WrappingOds& row);
    // "<start>~<end>" of an offered event row; empty otherwise.
    static std::string EventDateString(const WrappingOds& row);

    // The icon sprite "wrapping_<Id>".
    static std::shared_ptr<engine::Sprite> ItemIcon(const WrappingOds& row);
    // The texture "wrapping_<Id>" of the wrapping-texture bundle.
    static std::shared_ptr<engine::Texture2D> Texture(const WrappingOds& row);
    // The animation template "wrapping_<anime>" of a style; empty when the
    // bundle has none.
    static engine::Object::Template AnimeTemplate(int anime);
};

}  // namespace LocalApplication
