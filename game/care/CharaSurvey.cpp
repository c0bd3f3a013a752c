/*
 * Shows the window about one creature: its name plate, its holes with their flowers, and the
 * display toggles, with renaming and the ampoule toggle for the player's own creatures. Open
 * checks the creature and CreateDetail stores its data, shows the panel and builds the parts on
 * it. OnHoleTap then answers taps: the first on a flower selects it and shows a label, a second
 * may offer an ampoule, and CheckWindowAsync removes the label and the selection again. Button and
 * toggle callbacks reach the survey through weak pointers, so the survey has to be kept alive by
 * someone for them to act on it.
 */
#include "game/care/CharaSurvey.h"

#include "engine/async/DestroyCancellation.h"
#include "engine/async/ObjectWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/device/CultureInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/care/CareUiMode.h"
#include "game/care/book/IllustrationScene.h"
#include "game/core/ImageId.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/LocalizableHash.h"
#include "game/core/ResourceManager.h"
#include "game/core/Settings.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/input/GameInput.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/creatures/flowers/FlowerBase.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilEntry.h"

namespace LocalApplication {

namespace {

using Progress = SaveDataManager::ProgressId;


// Lets raycasts through, so a tap on the mark still reaches the toggle. With the pivot at 0.8 most
// of the mark lies left of and below the anchor, so at the corner (1, 1) it overlaps the toggle
// and sticks out a little.
void AddHelpMark(engine::GameObject* toggle, engine::Vector2 anchor) {
    ImageBuilder help;
    help.SetName("HelpMark");
    help.SetSprite(ImageId::icon_help);
    help.SetSizeBySprite();
    help.NonRaycastTarget(true);
    help.SetAnchor(anchor);
    help.SetPivot(0.8f, 0.8f);
    help.SetParent(toggle);
    help.Show();
}

// Changes the picture of the Image on the toggle's own object. A null toggle, or an object without
// an Image, is left alone.
void SetToggleSprite(engine::Toggle* toggle, const std::string& sprite, bool localized) {
    if (!toggle) return;
    if (auto* image = toggle->gameObject()->GetComponent<engine::Image>()) {
        image->SetSprite(localized ? ResourceManager::GetLocalizedSprite(sprite) : ResourceManager::GetSprite(sprite));
    }
}

// The name plate at the window's top, a button for own creatures.
void PlaceNamePlate(UIBuilder& plate, engine::GameObject* window) {
    plate.SetName("NamePlate");
    plate.SetAnchor(0.5f, 1.0f);
    plate.SetPosition(0.0f, -50.0f);
    plate.SetSize(450.0f, 60.0f);
    plate.SetParent(window);
}

// One display toggle of the window's top row.
struct DisplayToggle {
    // Measured from the window's upper right corner, hence the negative values.
    engine::Vector2 pos;
    const char* onSprite;
    const char* offSprite;
    // The progress flag of this toggle's tutorial. While it is unset the toggle wears a help mark,
    // and switching it on shows the tutorial.
    int flag;
    // A function and not a list, so the ids are fetched when the tutorial is really shown.
    std::vector<int> (*tutorial)();
    // get and set are filled with the same CareUiMode name; the two field types pick the matching
    // overload.
    bool (*get)();
    void (*set)(bool);
};

}  // namespace

// Returns null, with nothing shown, when the object is missing or has no CharacterBase, identity
// or hash. A survey whose panel could not be shown is still returned, with an empty panel. It has
// to be owned by a shared_ptr before CreateDetail runs, because that calls shared_from_this.
std::shared_ptr<CharaSurvey> CharaSurvey::Open(engine::GameObject* chara) {
    auto* body = chara ? chara->GetComponent<CharacterBase>() : nullptr;
    if (!body || !body->charaId || !body->charaHash()) return nullptr;
    std::vector<FlowerBase*> flowers;
    for (const auto& flower : body->flowers)
        if (flower) flowers.push_back(flower.get());
    auto survey = std::make_shared<CharaSurvey>();
    survey->CreateDetail(body->charaHash(), *body->charaId, flowers);
    return survey;
}

void CharaSurvey::CreateDetail(CharaHashPtr charaHash, const CharaIdentity& charaId,
                               const std::vector<FlowerBase*>& flowers) {
    auto self = shared_from_this();
    SaveDataManager& save = *SaveDataManager::Instance();
    // The creature's data is stored before anything is built, since the build methods read
    // charaHash_ and isMine_ from the members and not from parameters.
    currentChara_ = charaHash;
    charaHash_ = charaHash;
    charaId_ = charaId.CharaId();
    isMix_ = charaId.IsMix();
    isMine_ = save.IsMyHedgehog(charaHash);
    selectingFlower = nullptr;
    flowers_.clear();
    for (FlowerBase* f : flowers)
        if (f) flowers_.emplace_back(f);

    PanelBuilder pb;
    pb.WillDestroyOnClick(true);
    // Closing by the panel or the back button runs UnsetCurrentChara here and again from
    // ForgetOnCloseAsync, so it has to bear being called twice.
    pb.SetAction([] {
        SoundManager::Instance()->PlaySe(SoundId::se04_cancel);
        UnsetCurrentChara();
    });
    panel = pb.Show();
    if (!panel) return;
    // Started as soon as the panel exists, so the creature is forgotten on closing even if the
    // window below cannot be built.
    ForgetOnCloseAsync(panel).Forget();

    if (!save.IsProgressFlag(Progress::SurveyTutorial)) {
        AppUtil::ShowTutorialDialogsAsync(TutorialIds::SurveyTutorial(), Progress::SurveyTutorial).Forget();
    }

    ButtonBuilder back;
    back.SetName("BackButton");
    back.SetImage(ImageId::back_button);
    back.SetSizeBySprite();
    back.SetOrigin(engine::TextAnchor::LowerLeft);
    back.SetPosition(5.0f, 5.0f);
    back.SetSound(std::string(SoundId::se04_cancel));
    back.SetParent(panel.get());
    // The button holds the panel itself and not the survey, so it can close the window even when
    // the survey is gone.
    engine::Ref<engine::GameObject> panelRef = panel;
    back.SetAction([panelRef] {
        if (panelRef) engine::Object::Destroy(panelRef.get());
        UnsetCurrentChara();
    });
    back.Show();

    ImageBuilder windowImage;
    windowImage.SetName("SurveyWindow");
    windowImage.SetSprite(ImageId::window_white);
    windowImage.SetSlicedType();
    windowImage.SetSize(600.0f, 840.0f);
    windowImage.SetPosition(0.0f, 50.0f);
    windowImage.SetParent(panel.get());
    engine::GameObject* window = windowImage.Show();
    if (!window) return;

    BuildNamePlate(window);
    BuildHoles(window, charaId);
    BuildDisplayToggles(window);
}

// Takes the Ref by value because the body goes on after the caller has returned; a reference to
// the caller's argument could dangle.
engine::Task<void> CharaSurvey::ForgetOnCloseAsync(engine::Ref<engine::GameObject> panel) {
    // However the window closes by the player's hand (the back key too), the
    // creature is forgotten; a scene change keeps it for the garden.
    auto closed = engine::WaitUntilDestroy(panel.get());
    co_await closed;
    if (!SceneLoader::isLoading()) UnsetCurrentChara();
}

// An own creature gets a plate that is a button, a pencil and the ampoule toggle; another one gets
// a plain plate and the date it was received. So ampouleToggle is not set here for creatures that
// are not the player's. The name text is made last for both kinds and kept in nameText_, which
// Rename reads and ApplyName changes.
void CharaSurvey::BuildNamePlate(engine::GameObject* window) {
    SaveDataManager& save = *SaveDataManager::Instance();
    auto self = shared_from_this();
    engine::GameObject* plate = nullptr;
    if (isMine_) {
        ButtonBuilder button;
        button.SetImage(ImageId::window_code);
        PlaceNamePlate(button, window);
        std::weak_ptr<CharaSurvey> weak = self;
        button.SetAction([weak] {
            if (auto s = weak.lock()) s->Rename();
        });
        plate = button.Show();
        if (plate) {
            ImageBuilder pencil;
            pencil.SetName("Pencil");
            pencil.SetSprite(ImageId::pencil);
            pencil.SetSizeBySprite();
            pencil.NonRaycastTarget(true);
            pencil.SetOrigin(engine::TextAnchor::MiddleRight);
            pencil.SetPosition(-10.0f, 0.0f);
            pencil.SetParent(plate);
            // As the first sibling the pencil is drawn before the plate's other children, and so
            // beneath them.
            if (engine::GameObject* made = pencil.Show()) made->transform()->SetAsFirstSibling();
        }

        ToggleBuilder toggle;
        toggle.SetName("AmpouleToggle");
        toggle.SetImage(ResourceManager::GetLocalizedSprite(ImageId::icon_anpr_off), true);
        toggle.SetSizeBySprite();
        toggle.SetAnchor(0.0f, 1.0f);
        toggle.SetPosition(90.0f, -150.0f);
        toggle.SetParent(window);
        // Switching on leaves the rest to SelectAmpouleAsync, which is given the toggle; switching
        // off puts the off picture back at once.
        toggle.SetAction([weak](bool on, engine::Toggle* t) {
            auto s = weak.lock();
            if (!s) return;
            if (on) {
                s->SelectAmpouleAsync(t).Forget();
            } else {
                SetToggleSprite(t, ImageId::icon_anpr_off, true);
            }
        });
        if (engine::GameObject* made = toggle.Show(false)) {
            // The check mark goes before the help mark is added, so that the help mark can be the
            // first image below the toggle.
            ToggleBuilder::DropCheckMark(made);
            ampouleToggle = made->GetComponent<engine::Toggle>();
            if (!save.IsProgressFlag(Progress::AmpouleTutorial)) AddHelpMark(made, {0.9f, 0.8f});
        }
    } else {
        ImageBuilder image;
        image.SetSprite(ImageId::window_code);
        PlaceNamePlate(image, window);
        plate = image.Show();

        const engine::DateTime received = save.GetCharaRecievedDate(charaHash_);  // local time
        TextBuilder date;
        date.SetName("ReceivedDate");
        // Formatted for the language chosen in the game's settings, which can differ from that of
        // the device.
        date.SetText(LanguageCodeExtension::ToCultureInfo(Settings::Language()).FormatShortDate(received), false);
        date.SetColor(engine::Color::white());
        date.SetAlignment(engine::TextAnchor::MiddleRight);
        date.SetAnchor(1.0f, 0.0f);
        date.SetPivot(1.0f, 1.0f);
        date.SetPosition(0.0f, -30.0f);
        date.SetSize(300.0f, 40.0f);
        date.SetParent(window);
        date.Show();
    }

    TextBuilder name;
    name.SetName("Name");
    name.SetFont(ResourceManager::GetBuiltinFont("Arial.ttf"));
    // The same anchor and offset as in PlaceNamePlate, which centres the text on the plate. The
    // text is a child of the window and not of the plate, so the two places have to be changed
    // together.
    name.SetAnchor(0.5f, 1.0f);
    name.SetPosition(0.0f, -50.0f);
    name.SetSize(190.0f, 40.0f);
    name.SetAlignment(engine::TextAnchor::MiddleCenter);
    name.SetText(save.GetCharaName(charaHash_));
    name.SetParent(window);
    if (engine::GameObject* made = name.Show()) nameText_ = made->GetComponent<engine::Text>();
}


// The states live in CareUiMode and not in the survey: a toggle starts with the value found there
// and writes its changes back, so a new window opens with the last choice.
void CharaSurvey::BuildDisplayToggles(engine::GameObject* window) {
    SaveDataManager& save = *SaveDataManager::Instance();
    std::weak_ptr<CharaSurvey> weak = shared_from_this();
    // The row's index is passed to ShowDisplay as the number of the display, so reordering the
    // rows would switch the wrong one.
    const DisplayToggle toggles[] = {
        {{-235.0f, -150.0f}, ImageId::icon_taim_on, ImageId::icon_taim_off, Progress::FlowerTimerTutorial,
         &TutorialIds::FlowerTimerTutorial, &CareUiMode::Timer, &CareUiMode::Timer},
        {{-140.0f, -150.0f}, ImageId::icon_hani_on, ImageId::icon_hani_off, Progress::FlowerFrameTutorial,
         &TutorialIds::FlowerFrameTutorial, &CareUiMode::HoleFrame, &CareUiMode::HoleFrame},
        {{-50.0f, -150.0f}, ImageId::icon_ana_on, ImageId::icon_ana_off, Progress::FlowerCountTutorial,
         &TutorialIds::FlowerCountTutorial, &CareUiMode::HoleCount, &CareUiMode::HoleCount},
    };
    for (std::size_t i = 0; i < std::size(toggles); ++i) {
        const DisplayToggle entry = toggles[i];
        const bool on = entry.get();
        ToggleBuilder toggle;
        toggle.SetName(std::string("DisplayToggle") + std::to_string(i));
        toggle.SetImage(on ? entry.onSprite : entry.offSprite);
        toggle.SetSizeBySprite();
        toggle.SetAnchor(1.0f, 1.0f);
        toggle.SetPosition(entry.pos);
        toggle.SetParent(window);
        // Captures the entry by value, as the table is gone once this method returns. The mode is
        // stored even when the survey no longer exists; ShowDisplay runs just while it does.
        toggle.SetAction([weak, entry, i](bool value, engine::Toggle* t) {
            entry.set(value);
            if (auto s = weak.lock()) s->ShowDisplay(static_cast<int>(i), value);
            SetToggleSprite(t, value ? entry.onSprite : entry.offSprite, false);
            SaveDataManager& data = *SaveDataManager::Instance();
            // The flag is read again at the tap, since it may have been set after the toggle was
            // built. Switching off does not bring up the tutorial.
            if (value && !data.IsProgressFlag(entry.flag)) {
                AppUtil::ShowTutorialDialogsAsync(entry.tutorial(), entry.flag).Forget();
                if (t) DestroyHelpIcon(t->gameObject());
            }
        });
        engine::GameObject* made = toggle.Show(on);
        // The toggles show their state by their own sprites.
        ToggleBuilder::DropCheckMark(made);
        if (made && !save.IsProgressFlag(entry.flag)) AddHelpMark(made, {1.0f, 1.0f});
    }
}


// A tap on a flower that is not selected selects it and shows its label 80 units higher: a tap at
// (30, 100) puts the label at (30, 180). A second tap on the same flower offers an ampoule if the
// conditions below hold, and otherwise clears the selection. A null flower changes nothing.
void CharaSurvey::OnHoleTap(FlowerBase* flower, engine::Vector2 pos) {
    if (!flower) return;
    if (selectingFlower.get() != flower) {
        selectingFlower = flower;
        selectingPos_ = pos;
        CreateName(flower, pos.x, pos.y + 80.0f);
        return;
    }
    // A missing toggle counts as off, which is the case for creatures that are not the player's.
    const bool ampouleMode = ampouleToggle && ampouleToggle->isOn();
    if (flower->growthState() != FlowerState::Flower && ampouleMode &&
        flower->time().TotalSeconds() > AmpouleMinSeconds) {
        std::weak_ptr<CharaSurvey> weak = shared_from_this();
        engine::Ref<FlowerBase> ref = flower;
        // The choice may be made after the window has closed. The weak pointer then stops it, and
        // a flower that has gone meanwhile arrives in UseAmpoule as null.
        ChoiceAmpoule(flower, [weak, ref](const ItemOds& ampoule) {
            if (auto s = weak.lock()) s->UseAmpoule(&ampoule, ref.get());
        });
        return;
    }
    selectingFlower = nullptr;
}

// The empty panel serves as the parent of the entry window. The entry starts with the text now on
// the plate, or empty without one, and nothing is stored until the window hands the entered text
// to ApplyName.
void CharaSurvey::Rename() {
    PanelBuilder pb;
    engine::GameObject* content = pb.Show();
    if (!content) return;
    const std::string current = nameText_ ? nameText_->text() : std::string();
    std::weak_ptr<CharaSurvey> weak = shared_from_this();
    UIUtil::CreateStrWindow(current, MaxNameLength,
                            [weak](const std::string& entered) {
                                if (auto s = weak.lock()) s->ApplyName(entered);
                            },
                            content->transform());
}

// Stores the entered name and brings the plate up to date without rebuilding it. The text is
// clamped first and then given to NameToStore with the kind's default name in the present
// language. An empty result means that no own name is stored, and the plate shows the default
// again.
void CharaSurvey::ApplyName(const std::string& entered) {
    SaveDataManager& save = *SaveDataManager::Instance();
    const HedgehogOds* kind = HedgehogOds::GetData(charaId_);
    std::shared_ptr<ILocalizable> defaultName;
    std::string defaultText;
    // Without data for the kind the default text stays empty and defaultName null, so the branches
    // below have to test it.
    if (kind) {
        defaultName = std::make_shared<LocalizableHash>(kind->Name());
        defaultName->Localize();
        defaultText = defaultName->text();
    }
    const std::optional<std::string> stored = NameToStore(ClampName(entered), defaultText);
    save.ChangeCharaName(charaId_, stored, true);
    // Null when the name is a plain Text. A LocalizationText is given a localizable object and a
    // plain Text a string, so both outcomes are handled in two ways.
    auto* label = nameText_ ? dynamic_cast<LocalizationText*>(nameText_.get()) : nullptr;
    if (stored) {
        if (label) {
            label->SetText(TextBuilder::MakeText(*stored, false));
        } else if (nameText_) {
            nameText_->SetText(*stored);
        }
    } else if (label && defaultName) {
        // Follows later language changes.
        label->SetText(defaultName);
    } else if (nameText_) {
        nameText_->SetText(defaultText);
    }
}

// Expects the flower to be selected already, as CheckWindowAsync takes the selection back with the
// label. The button beside the name depends on the growth: the book for an open flower, an ampoule
// for a growing one, and none otherwise. A flower without feed data gets no label but stays
// selected.
void CharaSurvey::CreateName(FlowerBase* flower, float x, float y) {
    if (!flower) return;
    const IFeedOds* feed = FlowerVariationOds::GetFeedData(flower->displayId);
    if (!feed) return;

    ImageBuilder labelBuilder;
    labelBuilder.SetName("FlowerName");
    labelBuilder.SetSprite(ImageId::flower_name);
    labelBuilder.SetSizeBySprite();
    labelBuilder.NonRaycastTarget(true);
    labelBuilder.SetPosition(x, y);
    engine::GameObject* label = labelBuilder.Show();
    if (!label) return;
    flowerName = label;
    engine::Ref<FlowerBase> ref = flower;
    // Started before the label is filled, so its removal does not depend on what is built below.
    CheckWindowAsync(label, ref).Forget();

    TextBuilder text;
    text.SetText(feed->Name());
    text.SetSizeByParent();
    text.SetOffset(10.0f, -10.0f, -10.0f, 10.0f);
    text.ResizeForBestFit();
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetParent(label);
    text.Show();

    ButtonBuilder button;
    // The button's left edge is fixed to the middle of the label's right edge, so it sits beside
    // the label whatever the two sprites' sizes are.
    button.SetAnchor(1.0f, 0.5f);
    button.SetPivot(0.0f, 0.5f);
    button.SetPosition(0.0f, 0.0f);
    button.SetParent(label);
    // Null when the feed data is of another type. Such a flower gets no book button even when it
    // is open, because the book needs the variation.
    const auto* variation = dynamic_cast<const FlowerVariationOds*>(feed);
    if (flower->growthState() == FlowerState::Flower && variation) {
        button.SetName("BookButton");
        button.SetImage(ImageId::illust_small);
        button.SetSizeBySprite();
        // Captures the bare pointer, so the master data has to outlive the label. The variation is
        // handed over before the load starts, so it is in place when the book's scene comes up.
        button.SetAction([variation] {
            IllustrationScene::DetailData(variation);
            SceneLoader::LoadScene("Illustration", FadeTime);
            CheckSceneAsync().Forget();
        });
        button.Show();
    } else if (flower->IsGrowthing()) {
        button.SetName("AmpouleButton");
        button.SetImage(ImageId::ampoule_small);
        button.SetSizeBySprite();
        std::weak_ptr<CharaSurvey> weak = shared_from_this();
        button.SetAction([weak, ref] {
            // The flower may vanish while its label is still showing; then no choice is opened.
            if (!ref) return;
            ChoiceAmpoule(ref.get(), [weak, ref](const ItemOds& ampoule) {
                if (auto s = weak.lock()) s->UseAmpoule(&ampoule, ref.get());
            });
        });
        button.Show();
    }
}



// Removes the label after the next press and release anywhere. The strong pointer keeps the survey
// alive during the waits, and the token, tied to the label, ends them if the label is destroyed
// some other way.
engine::Task<void> CharaSurvey::CheckWindowAsync(engine::Ref<engine::GameObject> label, engine::Ref<FlowerBase> flower) {
    auto self = shared_from_this();
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(label.get());
    auto down = [] { return GameInput::IsDown(); };
    // The press and the release are awaited one after the other. The tap that made the label has
    // had its press already, so it does not count here.
    auto downWait = engine::WaitUntil(down, engine::FramePhase::Update, token);
    co_await downWait;
    auto up = [] { return GameInput::IsUp(); };
    auto upWait = engine::WaitUntil(up, engine::FramePhase::Update, token);
    co_await upWait;
    // The extra frame lets the tap that ends the label still find its flower selected in
    // OnHoleTap. Clearing on the release itself could turn a second tap into a first one.
    auto next = engine::NextFrame(engine::FramePhase::Update, token);
    co_await next;
    if (label) engine::Object::Destroy(label.get());
    // If that tap chose another flower, OnHoleTap has already selected it and made a new label.
    // The comparison keeps this older wait from clearing the newer selection.
    if (self->selectingFlower == flower) self->selectingFlower = nullptr;
}

}  // namespace LocalApplication
