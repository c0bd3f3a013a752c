#pragma once
// The picture-book cards' stage: the window scene with bundles and a fresh
// save in a temporary data folder, both card templates registered, and a
// card made under the main canvas's UI root.
#include <memory>
#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/care/book/BookPhotoHooks.h"
#include "game/care/book/FlowerDetailContentPrefab.h"
#include "game/care/book/HedgehogDetailContentPrefab.h"
#include "game/ui/UtilSafeArea.h"
#include "game/garden/services/CareServices.h"
#include "game/garden/stage/StageWorld.h"
#include "game/ui/LocalizationText.h"

namespace LocalApplication::book_test {

class DetailContentWorld : public stage_test::StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        BookPhotoHooks::Reset();
        CareServices::Reset();
        FlowerDetailContentPrefab::Register();
        HedgehogDetailContentPrefab::Register();
    }
    void TearDown() override {
        StageWorld::TearDown();
        engine::TemplateRegistry::Register(FlowerDetailContentPrefab::kName, {});
        engine::TemplateRegistry::Register(HedgehogDetailContentPrefab::kName, {});
        BookPhotoHooks::Reset();
        CareServices::Reset();
    }

    // A card of the template, not yet bound, under the UI root.
    template <typename Card>
    static Card* Make(engine::GameObject* (*create)(engine::Transform*)) {
        return create(Util::GetSafeArea()->transform()->GetChild(0))->GetComponent<Card>();
    }
    static std::string Shown(const engine::Ref<LocalizationText>& text) { return text ? text->text() : "(none)"; }
    static engine::RectTransform* RectOf(engine::Component* c) {
        return static_cast<engine::RectTransform*>(c->transform());
    }
};

}  // namespace LocalApplication::book_test
