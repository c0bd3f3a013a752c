/*
 * Puts the whole scene together in code and hands the created objects to the MixScene controller,
 * which keeps them in its own lists and pointers. Build makes the controller first, because each
 * later step either fills one of its members or binds a callback to it. World objects come next
 * (background, samples, the two figures), then the UI views on top. The helpers share nothing but
 * the MixScene passed to them, and the order in which they push into its lists is the
 * left-to-right or back-to-front order of the position table.
 */
#include "game/care/mix/MixSceneBuilder.h"

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/care/mix/MixSample.h"
#include "game/care/mix/MixScene.h"
#include "game/core/PrefabId.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/core/scenes/StagioScene.h"
#include "game/creatures/NormalCharaPrefab.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/data/master/MixPartsOds.h"
#include "game/garden/scenery/SceneryScale.h"
#include "game/garden/stage/StageSceneParts.h"
#include "game/garden/stage/TouchTrigger.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {
namespace {

// Where the five samples stand: three along the back, two in front, all
// inside one view of the garden.
constexpr std::array<engine::Vector3, 5> kSamplePositions{{
    {-3.6f, 0.0f, 2.2f},
    {0.0f, 0.0f, 3.2f},
    {3.6f, 0.0f, 2.2f},
    {-2.2f, 0.0f, -1.4f},
    {2.2f, 0.0f, -1.4f},
}};
// The keep slots along the top, one per sample.
constexpr float kSlotSize = 128.0f;
// Eight more than the slot size, so neighbouring frames keep a gap of 8 between them.
constexpr float kSlotSpacing = 136.0f;
// Measured from the top edge, where the slots are anchored; negative values go down.
constexpr float kSlotTop = -210.0f;
// Eight less than the frame, which leaves a rim of 4 on each side of a centred icon.
constexpr float kIconSize = 120.0f;
constexpr const char* kSlotSprite = "moyougae_frame";
constexpr const char* kArrowSprite = "arrow";
constexpr const char* kBackSprite = "back_button";
constexpr const char* kChangeSprite = "button_box";
constexpr const char* kChangeText = "チェンジ";
// The garden parts the background shows: fence, edge, space.
constexpr int kBackgroundParts = 3;

// Makes a UI object that follows its parent's size: the anchors sit on opposite corners and the
// size delta of zero adds nothing to the span between them. A null result of CreateEmpty is passed
// on to the caller, and an object without a RectTransform comes back as it was made.
engine::GameObject* Stretched(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = UIUtil::CreateEmpty(name, parent);
    if (auto* rt = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr) {
        rt->SetAnchorMin({0.0f, 0.0f});
        rt->SetAnchorMax({1.0f, 1.0f});
        rt->SetSizeDelta({0.0f, 0.0f});
    }
    return go;
}

// Creates a figure without a parent and returns its object, while the animation controller goes
// out through the reference parameter. The body comes from a registered template; when none is
// registered, the figure still gets its controller but has no body parts.
engine::GameObject* Figure(const std::string& name, AnimeController*& anime) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetLocalScale(engine::Vector3::one() * NormalCharaPrefab::kScale);
    // Leans the flat figure by the camera's tilt, as the background parts are, so that they share
    // one plane angle.
    go->transform()->SetLocalRotation(engine::Quaternion::Euler(StageSceneParts::kCameraTilt, 0.0f, 0.0f));
    if (const engine::Object::Template body = engine::TemplateRegistry::Find(NormalCharaPrefab::kBodyTemplate))
        body(go->transform());
    anime = go->AddComponent<AnimeController>();
    anime->Init();
    return go;
}

// Makes the holder and its part objects with renderers only. No sprite is set here, so the parts
// draw no picture until one is assigned through backgroundParent.
void BuildBackground(MixScene* scene) {
    engine::GameObject* background = engine::GameObject::Create("Background");
    scene->backgroundParent = background->transform();
    for (int i = 0; i < kBackgroundParts; ++i) {
        engine::GameObject* part = engine::GameObject::Create("Parts" + std::to_string(i), background->transform());
        part->transform()->SetLocalRotation(engine::Quaternion::Euler(StageSceneParts::kCameraTilt, 0.0f, 0.0f));
        part->transform()->SetLocalScale(engine::Vector3::one() * kScenerySpriteScale);
        part->AddComponent<engine::SpriteRenderer>();
    }
}

// Places one MixSample prefab at each table position. A prefab that can't be made or lacks the
// component is skipped, so mixSamples can hold fewer than five entries, and an index into it
// matches the position table only when none was skipped.
void BuildSamples(MixScene* scene) {
    engine::GameObject* holder = engine::GameObject::Create("Samples");
    // The callbacks capture Ref handles instead of raw pointers, so that they can test whether the
    // scene and the sample still exist when a touch arrives.
    const engine::Ref<MixScene> self(scene);
    for (const engine::Vector3& at : kSamplePositions) {
        engine::GameObject* go = Util::Instantiate(PrefabId::MixSample, holder->transform());
        auto* sample = go ? go->GetComponent<MixSample>() : nullptr;
        if (!sample) continue;
        go->transform()->SetPosition(at);
        scene->mixSamples.push_back(sample);
        const engine::Ref<MixSample> ref(sample);
        // The trigger is optional: a sample without one still stands in the scene and in the list
        // but can't be picked by touch.
        if (auto* touch = go->GetComponent<TouchTrigger>()) {
            touch->AddShortTouch([self, ref] {
                if (self && ref) self->Select(ref.get());
            });
        }
    }
}

void BuildKeepSlots(MixScene* scene, engine::Transform* parent) {
    // Centres the row on the anchor at the middle of the top edge. Five slots have four gaps, so
    // left is -136 * 4 / 2 = -272 and the slots land at -272, -136, 0, 136 and 272.
    const float left = -kSlotSpacing * (static_cast<float>(kSamplePositions.size()) - 1.0f) / 2.0f;
    for (std::size_t i = 0; i < kSamplePositions.size(); ++i) {
        auto frame = std::make_shared<ImageBuilder>(kSlotSprite, false);
        frame->SetName("KeepSlot" + std::to_string(i));
        frame->SetParent(parent);
        frame->SetAnchor(0.5f, 1.0f);
        frame->SetSize(kSlotSize, kSlotSize);
        frame->SetSlicedType();
        frame->SetPosition(left + kSlotSpacing * static_cast<float>(i), kSlotTop);
        // Frames and icons let touches through, so the row doesn't block the samples behind it.
        frame->NonRaycastTarget(true);
        // The frame has to be shown before its icons are built, since Show returns the object they
        // take as parent.
        engine::GameObject* slot = frame->Show();
        if (!slot) continue;
        // One icon per part type, in type order and without a sprite. They share one size and get
        // no position of their own, so the parts lie over each other and later ones are drawn on
        // top.
        for (int type = 0; type < MixPartsOds::PartsLength; ++type) {
            auto icon = std::make_shared<ImageBuilder>();
            icon->SetName("Icon" + std::to_string(type));
            icon->SetParent(slot);
            icon->SetSize(kIconSize, kIconSize);
            icon->NonRaycastTarget(true);
            icon->Show();
        }
        // Only the slot is switched off; its icons stay active themselves and appear with it as
        // soon as the slot is activated.
        slot->SetActive(false);
        scene->keepIcons.push_back(slot);
    }
}

void BuildMainView(MixScene* scene) {
    engine::GameObject* view = Stretched("MainView", nullptr);
    scene->mainCanvas = view;
    // Everything of the main view sits in its first child, which goes once a
    // pattern is chosen.
    engine::GameObject* ui = Stretched("MainUi", view->transform());
    const engine::Ref<MixScene> self(scene);

    auto back = std::make_shared<ButtonBuilder>();
    back->SetName("BackButton");
    back->SetImage(kBackSprite);
    back->SetSizeBySprite();
    back->SetParent(ui);
    back->SetAnchor(0.0f, 1.0f);
    // Pivot and anchor are both the top left corner, so the position below is simply a margin of
    // 20 from each edge.
    back->SetPivot(0.0f, 1.0f);
    back->SetPosition(20.0f, -20.0f);
    back->SetAction([self] {
        if (self) self->Back();
    });
    back->Show();

    auto change = std::make_shared<ButtonBuilder>();
    change->SetName("ChangeButton");
    change->SetImage(kChangeSprite);
    change->SetSize(320.0f, 110.0f);
    change->SetParent(ui);
    change->SetAnchor(0.5f, 0.0f);
    // Pivot and anchor are both at the bottom centre, which puts the button's lower edge 60 above
    // the edge of the view.
    change->SetPivot(0.5f, 0.0f);
    change->SetPosition(0.0f, 60.0f);
    auto label = std::make_shared<TextBuilder>(kChangeText, true);
    // Anchors on opposite corners with zero offsets let the label fill the button, so the text
    // stays centred if the button's size changes.
    label->SetAnchorMin(0.0f, 0.0f);
    label->SetAnchorMax(1.0f, 1.0f);
    label->SetOffset(0.0f, 0.0f, 0.0f, 0.0f);
    label->SetFontSize(40);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    change->AddChild(label);
    change->NoSound();
    change->SetAction([self] {
        if (self) self->ReGenerate();
    });
    change->Show();

    BuildKeepSlots(scene, ui->transform());

    for (std::size_t i = 0; i < kSamplePositions.size(); ++i) {
        auto arrow = std::make_shared<ImageBuilder>(kArrowSprite, false);
        arrow->SetName("Arrow" + std::to_string(i));
        arrow->SetParent(ui);
        arrow->SetSizeBySprite();
        // With the pivot at the bottom centre, a position given to the arrow is where the middle
        // of its lower edge sits. None is set here; the scene gets the RectTransform through its
        // arrows list.
        arrow->SetPivot(0.5f, 0.0f);
        arrow->NonRaycastTarget(true);
        engine::GameObject* shown = arrow->Show();
        if (auto* rt = shown ? dynamic_cast<engine::RectTransform*>(shown->transform()) : nullptr)
            scene->arrows.push_back(rt);
    }
}

}  // namespace

// Assembles the scene from nothing. The controller has to exist before the helpers run, as they
// all write into it or capture it.
void MixSceneBuilder::Build() {
    Util::GetMainCanvasObject(true);
    auto* scene = SceneObjects::CreateController<MixScene>("MixScene");
    SceneObjects::CreateEventSystem();
    StageSceneParts::BuildCamera();
    BuildBackground(scene);
    BuildSamples(scene);

    // The saved look and the chosen one stand aside until they are shown.
    Figure("BeforeSample", scene->beforeSample)->SetActive(false);
    // The controller pointer is stored in the scene before the object is switched off, so the
    // scene can reach the hidden figure and fill it in before showing it.
    Figure("AfterSample", scene->afterSample)->SetActive(false);

    BuildMainView(scene);
    engine::GameObject* select = Stretched("SelectView", nullptr);
    // Starts out empty and hidden; the scene reaches it through cameraCanvas.
    select->SetActive(false);
    scene->cameraCanvas = select;
}

// Hands over the function only; nothing is built until the scene manager calls it.
void MixSceneBuilder::Register() { engine::SceneManager::Register(StagioScene::Mix, &MixSceneBuilder::Build); }

}  // namespace LocalApplication
