/*
 * Assembles the care scene in code and registers the function that does so. Build creates the
 * controller and CharacterCare on one object, then the creature view, and then the board with its
 * toggles and buttons. The toggles report to CharacterCare, while the buttons call the scene
 * controller. Their callbacks hold a Ref instead of a bare pointer, so a call that comes after the
 * target is destroyed does nothing.
 */
#include "game/care/PreviewSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/care/CareViewParts.h"
#include "game/care/CharacterCare.h"
#include "game/care/PreviewScene.h"
#include "game/core/ImageId.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/core/scenes/StagioScene.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication {
namespace {

using CareViewParts::kToggleSize;
using CareViewParts::SceneToggle;

// The cut and ampoule toggles on the board's right, one selected at a time.
void BuildModeToggles(CharacterCare* care, engine::Transform* board) {
    const engine::Ref<CharacterCare> self(care);
    // The container hangs on the board's right edge, and the negative x offset below draws it 80
    // units inward.
    engine::RectTransform* modes = UiPrefabParts::Placed("ModeToggles", board, {1.0f, 0.62f}, {kToggleSize, 240.0f});
    modes->SetAnchoredPosition({-80.0f, 0.0f});
    auto* group = modes->gameObject()->AddComponent<engine::ToggleGroup>();
    // Half a toggle's size downward from the container's top keeps the toggle inside it: a centred
    // toggle of size 100 would sit 50 below the edge. The ampoule toggle mirrors this from the
    // bottom.
    engine::Toggle* cut = SceneToggle("CutToggle", ImageId::icon_cut_on, true, modes, {0.5f, 1.0f},
                                      {0.0f, -kToggleSize / 2}, true, [self](bool, engine::Toggle* toggle) {
                                          if (CharacterCare* c = self.get()) c->SelectCut(toggle);
                                      });
    engine::Toggle* ampoule = SceneToggle("AmpouleToggle", ImageId::icon_anpr_off, true, modes, {0.5f, 0.0f},
                                          {0.0f, kToggleSize / 2}, false, [self](bool, engine::Toggle* toggle) {
                                              if (CharacterCare* c = self.get()) c->SelectAmpoule(toggle);
                                          });
    // SceneToggle's result is tested before use here and below, so a toggle that was not created
    // is left out of the group.
    if (cut) cut->SetGroup(group);
    if (ampoule) ampoule->SetGroup(group);
    // The care's first selection has to agree with the toggles' starting states: cut is created
    // with true and ampoule with false.
    care->selectingToggle = cut;
    care->ampouleToggle = ampoule ? ampoule->transform() : nullptr;
}

}  // namespace

void PreviewSceneBuilder::Build() {
    Util::GetMainCanvasObject(true);
    auto* scene = SceneObjects::CreateController<PreviewScene>("PreviewScene");
    // Sharing the controller's object ties the lifetimes of the two components together.
    auto* care = scene->gameObject()->AddComponent<CharacterCare>();
    SceneObjects::CreateEventSystem();

    CareViewParts::BuildCreatureView(scene, "Preview");
    engine::Transform* ui = UIBuilder::defaultParent();
    CareViewParts::BuildCharaView(scene, care, ui, true);
    // Without a UI parent there is nowhere to put the board, so Build stops with the controller,
    // the event system and the creature view already requested.
    if (!ui) return;

    // The hole layout sits left of centre, clear of the mode toggles.
    engine::RectTransform* board = CareViewParts::BuildBoard(care, ui, 0.44f);
    BuildModeToggles(care, board);
    const engine::Ref<PreviewScene> self(scene);
    // Back and end each lead to a question before the scene is left, whereas cutAll goes straight
    // to PullAllFlowers.
    CareViewParts::BuildBoardButtons(care, board,
                                     {.back = [self] { if (self) self->Back(); },
                                      .cutAll = [self] { if (self) self->PullAllFlowers(); },
                                      .endName = "EndButton",
                                      .end = [self] { if (self) self->End(); }});
}

// Hands over the function without calling it, so nothing is built at registration; this has to
// happen before the Preview scene is first loaded.
void PreviewSceneBuilder::Register() { engine::SceneManager::Register(StagioScene::Preview, &PreviewSceneBuilder::Build); }

}  // namespace LocalApplication
