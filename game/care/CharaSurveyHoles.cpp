// The survey window's hole area: the creature's picture, a button per
// flower showing its stage, the growth timers, frames, size marks and the
// free holes' marks, and the selection highlight.
#include "game/care/CharaSurvey.h"


#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/ui/RectTransform.h"
#include "game/care/CareFlower.h"
#include "game/care/CareUiMode.h"
#include "game/care/HoleBoard.h"
#include "game/core/ImageId.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/core/UtilSize.h"
#include "game/creatures/flowers/FlowerBase.h"
#include "game/creatures/flowers/FlowerTimer.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/MixPartsOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/MasterSprite.h"
#include "game/ui/builders/BuilderSprite.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"


namespace LocalApplication {

namespace {

using Progress = SaveDataManager::ProgressId;

// The board stands where the picture stood, a little smaller than on the
// care board: the window is narrower.
constexpr float kBoardScale = 0.9f;
// Measured inside HoleArea, which has its own offset of -30 in the window; the two add up.
constexpr engine::Vector2 kPictureAt{0.0f, -30.0f};
constexpr const char* kTimerTemplate = "FlowerTimer";
// Holes stand about half a gauge apart: the timer hangs small under each,
// the size tag small at its upper left.
constexpr engine::Vector2 kTimerOffset{0.0f, -28.0f};
constexpr float kTimerScale = 0.4f;
// In board units, so the board's scale applies as well: -22 becomes -19.8 in the window.
constexpr engine::Vector2 kSizeMarkOffset{-22.0f, 22.0f};
constexpr float kSizeMarkSize = 30.0f;

// Null for a missing object or one whose transform isn't a RectTransform; callers then leave the
// layout alone.
engine::RectTransform* RectOf(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}



// The sprite a hole shows for a stage; null for a flower without one.
std::shared_ptr<engine::Sprite> StageSprite(const FlowerBase& flower, FlowerState state) {
    // A null result isn't an error: CheckSpriteAsync keeps the picture the hole already has.
    switch (state) {
        case FlowerState::Sprout:
            return ResourceManager::GetSprite(FlowerKindOds::GrowingAtlas(), "icon_sprout");
        case FlowerState::Bud:
            return ResourceManager::GetSprite(FlowerKindOds::GrowingAtlas(), "icon_bud");
        case FlowerState::Wither:
            return ResourceManager::GetSprite(FlowerKindOds::GrowingAtlas(), "icon_wither");
        case FlowerState::Flower:
            // A bloomed flower shows the icon of its own variation, unlike the growing stages,
            // whose icons all flowers share. Missing variation data or a missing icon gives null.
            if (flower.variationData) {
                if (auto icon = flower.variationData->ItemIcon()) return MasterSprite(*icon);
            }
            return nullptr;
        default:
            return nullptr;
    }
}

// Where a hole stands in the parent the name label is built in.
engine::Vector2 LabelSpot(engine::GameObject* hole) {
    // The hole sits inside the scaled board while the label is built under the default UI parent,
    // so the position goes through world space. Without a hole or a parent the label falls back to
    // the origin.
    engine::Transform* parent = UIBuilder::defaultParent();
    if (!hole || !parent) return {0.0f, 0.0f};
    const engine::Vector3 at = parent->InverseTransformPoint(hole->transform()->position());
    return {at.x, at.y};
}

}  // namespace

// Builds the area from the back forwards: picture, frame and mark holders, then button, timer,
// frame and size mark per flower, then the marks on free holes. The creature's hash, ownership,
// flowers and panel must be set before the call, because the layout, the picture and the highlight
// loop read them.
void CharaSurvey::BuildHoles(engine::GameObject* window, const CharaIdentity& charaId) {
    SaveDataManager& save = *SaveDataManager::Instance();
    // Needs the object to be owned by a shared_ptr already; otherwise shared_from_this throws.
    auto self = shared_from_this();

    UIBuilder areaBuilder;
    areaBuilder.SetName("HoleArea");
    areaBuilder.SetPosition(0.0f, -30.0f);
    areaBuilder.SetParent(window);
    engine::GameObject* area = areaBuilder.Show();
    if (!area) return;

    // The holes' board as the care board lays it: its origin on the middle
    // of the creature's back, layouts turned along the back, buttons upright.
    UIBuilder boardBuilder;
    boardBuilder.SetName("HoleBoard");
    // The back centre is scaled by hand because the board's own position is in the area's unscaled
    // units; only the board's children are affected by the scale set below.
    boardBuilder.SetPosition(kPictureAt + HoleBoard::kBackCentre * kBoardScale);
    boardBuilder.SetParent(area);
    engine::GameObject* board = boardBuilder.Show();
    if (!board) return;
    board->transform()->SetLocalScale({kBoardScale, kBoardScale, 1.0f});

    // The picture: stacked part previews for a re-coloured creature (parts
    // the table lacks are left out), the kind's preview otherwise.
    auto picture = [board](std::shared_ptr<engine::Sprite> sprite) {
        // Parts without a preview and kinds without a sprite are skipped here, so the calls below
        // needn't check.
        if (!sprite) return;
        const float scale = HoleBoard::PictureScale(sprite->rect().width, sprite->rect().height);
        ImageBuilder image;
        image.SetName("Picture");
        image.SetSprite(std::move(sprite), false);
        image.SetSizeBySprite();
        // Lets taps pass through to the hole buttons.
        image.NonRaycastTarget(true);
        image.SetPosition(HoleBoard::PictureCentre());
        image.SetParent(board);
        if (engine::GameObject* made = image.Show()) made->transform()->SetLocalScale({scale, scale, 1.0f});
    };
    if (charaId.IsMix()) {
        // An own re-coloured creature takes its pattern from the save, a received one from its own
        // identity.
        const int pattern = isMine_ ? save.GetMixPattern() : charaId.CharaId();
        for (const MixPartsOds* part : MixPartsOds::GetPatterns(pattern))
            if (part) picture(part->Preview());
    } else {
        picture(ResourceManager::GetSprite(HedgehogOds::PreviewSpriteName(charaId.CharaId())));
    }

    // A creature without stored positions gets a default layout. The layout is a copy, so frames,
    // buttons and free marks all use the same positions throughout the build.
    const HolePositions* stored = save.GetHolePositions(charaHash_);
    const HolePositions layout = stored ? *stored : HolePositions();

    UIBuilder framesBuilder;
    framesBuilder.SetName("Frames");
    framesBuilder.SetParent(board);
    // The holders open in the state of the shared display switches; ShowDisplay later switches the
    // same two objects.
    framesBuilder.SetActive(CareUiMode::HoleFrame());
    frames_ = framesBuilder.Show();
    UIBuilder marksBuilder;
    marksBuilder.SetName("SizeMarks");
    marksBuilder.SetParent(board);
    marksBuilder.SetActive(CareUiMode::HoleCount());
    sizeMarks_ = marksBuilder.Show();
    // Both lists describe only the current build. holesDic drives the highlight and timers_ the
    // timer switch, so entries from an earlier build mustn't remain.
    holesDic.clear();
    timers_.clear();

    // The tap handlers hold the window weakly, so a button alone doesn't keep it alive. The loops
    // started below hold it strongly until they end.
    std::weak_ptr<CharaSurvey> weak = self;
    for (const engine::Ref<FlowerBase>& ref : flowers_) {
        FlowerBase* f = ref.get();
        // A flower destroyed since the window was given its list gets no button, timer, frame or
        // mark.
        if (!f) continue;
        // The layout is indexed by hole id and ToBoard turns the result into board coordinates.
        // The button, timer and size mark all use this point, while the frame below starts again
        // from the layout.
        const engine::Vector2 p = HoleBoard::ToBoard(layout[f->holeId]);

        ButtonBuilder hole;
        hole.SetName("Hole");
        hole.SetSize(HoleBoard::kHoleHit, HoleBoard::kHoleHit);
        hole.SetPosition(p);
        // The tint of the image belongs to CheckSelectingHoleAsync, so the button brings no
        // transition of its own.
        hole.SetTransition(engine::Selectable::Transition::None);
        hole.SetParent(board);
        // The name label stands in the window's parent: the hole's spot
        // there, found when it is tapped.
        hole.SetAction([weak, ref](PressButton* button) {
            auto s = weak.lock();
            if (s && button) s->OnHoleTap(ref.get(), LabelSpot(button->gameObject()));
        });
        if (engine::GameObject* made = hole.Show()) {
            engine::Ref<engine::Image> image = made->GetComponent<engine::Image>();
            // Pairs the image with its flower so that the highlight loop can tell which hole is
            // selected.
            holesDic.emplace_back(ref, image);
            CheckSpriteAsync(image, ref).Forget();
        }

        // Timers hang directly on the board, not under a holder, and are therefore collected in
        // timers_ for ShowDisplay. The board's scale applies on top of theirs: 0.4 times 0.9 gives
        // 0.36 in the window.
        if (engine::GameObject* timer = Util::Instantiate(kTimerTemplate, board->transform())) {
            if (auto* rect = RectOf(timer)) {
                rect->SetAnchoredPosition(p + kTimerOffset);
                rect->SetLocalScale(engine::Vector3(kTimerScale, kTimerScale, 1.0f));
            }
            if (auto* flowerTimer = timer->GetComponent<FlowerTimer>()) flowerTimer->SetFlower(f);
            timer->SetActive(CareUiMode::Timer());
            timers_.emplace_back(timer);
        }

        // A flower without variation data is treated as filling a single hole.
        const int n = f->variationData ? f->variationData->Size() : 1;
        ImageBuilder frame;
        frame.SetName("Frame");
        frame.SetSprite(CareFlower::FrameSprite(n));
        frame.SetSlicedType();
        frame.NonRaycastTarget(true);
        frame.SetParent(frames_.get());
        // Sizes up to 9 get a frame measured around their holes; anything larger takes the
        // sprite's own size and sits at the board's origin, the middle of the back.
        if (n > 9) {
            // The whole back's frame is drawn for the picture: upright.
            frame.SetSizeBySprite();
            frame.SetPosition(0.0f, 0.0f);
        } else {
            // Measured in the layout, then turned with it.
            const engine::Vector2 slot = layout[f->holeId];
            std::vector<engine::Vector2> holes;
            for (int h : layout.GetHoles(f->holeId)) holes.push_back(layout[h]);
            const HoleBoard::FrameBox box = HoleBoard::MeasureFrame(slot, holes);
            const float turn = IsFrameRotated(slot, holes) ? 180.0f : 0.0f;
            // The half turn is added to the layout's own turn, so a flipped frame still lies along
            // the back.
            frame.SetRotation(HoleBoard::kLayoutTurn + turn);
            frame.SetSize(box.size);
            frame.SetPosition(HoleBoard::ToBoard(box.centre));
        }
        frame.Show();

        ImageBuilder mark;
        mark.SetName("SizeMark");
        mark.SetSprite(CareFlower::SizeMarkSprite(n));
        mark.SetSize(kSizeMarkSize, kSizeMarkSize);
        mark.NonRaycastTarget(true);
        mark.SetPosition(p + kSizeMarkOffset);
        // Sharing one holder lets a single SetActive show or hide all the size marks.
        mark.SetParent(sizeMarks_.get());
        mark.Show();
    }

    // Started once holesDic is filled, since the loop walks that list.
    CheckSelectingHoleAsync().Forget();
    // The holder was created before the buttons and timers, so it is moved behind them in the
    // child order. The free marks made next still come after it.
    if (sizeMarks_) sizeMarks_->transform()->SetAsLastSibling();

    // These marks belong to none of the display toggles and stay visible whatever ShowDisplay
    // does. They take no taps.
    for (int h : save.GetEmptyHoles(charaHash_)) {
        ImageBuilder empty;
        empty.SetName("HoleMark");
        empty.SetSprite(ImageId::hole_mark);
        empty.SetSize(HoleBoard::kHoleHit, HoleBoard::kHoleHit);
        empty.NonRaycastTarget(true);
        empty.SetPosition(HoleBoard::ToBoard(layout[h]));
        empty.SetParent(board);
        empty.Show();
    }
}

// Changes only the objects of this window; the shared switches in CareUiMode aren't written here.
// Any number other than 0 or 1 acts on the size marks.
void CharaSurvey::ShowDisplay(int toggle, bool on) {
    switch (toggle) {
        case 0:
            for (const auto& timer : timers_)
                if (timer) timer->SetActive(on);
            break;
        case 1:
            if (frames_) frames_->SetActive(on);
            break;
        default:
            if (sizeMarks_) sizeMarks_->SetActive(on);
            break;
    }
}

// Repaints the holes whenever another flower is selected, and runs until the panel is destroyed.
// It holds the window object, so the list it walks stays valid between waits.
engine::Task<void> CharaSurvey::CheckSelectingHoleAsync() {
    auto self = shared_from_this();
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(panel.get());
    // The first tint waits two frames after the build, and the token drops the wait if the window
    // closes before then.
    co_await engine::DelayFrame(2, engine::FramePhase::Update, token);
    // Watches the identity of the selected object, so switching from one flower to another wakes
    // the loop just as selecting the first one does.
    auto selected = [self] { return self->selectingFlower.Identity(); };
    while (self->panel) {
        for (auto& [flower, image] : self->holesDic) {
            if (!flower || !image) continue;
            // With nothing selected every hole is fully lit; otherwise only the selected one is,
            // and the others are dimmed to half brightness.
            const bool lit = !self->selectingFlower || self->selectingFlower == flower;
            image->SetColor(lit ? engine::Color::white() : engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
        }
        auto changed = engine::WaitUntilValueChanged(selected, engine::FramePhase::Update, token);
        co_await changed;
    }
}

// One loop per hole: paints the current stage at once, then sleeps until the stage changes. This
// is how the open window follows growth, including a bloom caused by an ampoule.
engine::Task<void> CharaSurvey::CheckSpriteAsync(engine::Ref<engine::Image> image, engine::Ref<FlowerBase> flower) {
    auto self = shared_from_this();
    // Bound to the hole's image rather than the panel, so each loop ends with its own button.
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(image.get());
    // A destroyed flower reads as None. If it had another stage before, that change wakes the wait
    // and the loop condition then ends the task.
    auto state = [flower] { return flower ? flower->flowerState() : FlowerState::None; };
    FlowerState now = state();
    while (image && flower) {
        if (auto sprite = StageSprite(*flower, now)) {
            image->SetSprite(sprite);
            // Fitted again at every change, because the stage icons may differ in pixel size while
            // the hole's area stays the same.
            if (auto* rect = RectOf(image->gameObject())) rect->SetSizeDelta(Util::CalcInscribedSize(BuilderSprite::PixelSize(*sprite), {HoleBoard::kHoleHit, HoleBoard::kHoleHit}));
        }
        // A bloom of the selected flower rebuilds its open label, which then
        // offers the picture book.
        if (now == FlowerState::Flower && self->selectingFlower == flower && self->flowerName) {
            engine::Object::Destroy(self->flowerName.get());
            self->flowerName = nullptr;
            self->CreateName(flower.get(), self->selectingPos_.x, self->selectingPos_.y + 80.0f);
        }
        // Returns the new stage, which the next pass paints without reading the flower again.
        auto changed = engine::WaitUntilValueChanged(state, engine::FramePhase::PreLateUpdate, token);
        now = co_await changed;
    }
}

}  // namespace LocalApplication
