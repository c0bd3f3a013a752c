/*
 * Builds the name plates of album views from images and texts parented to one plate object. A
 * creature plate takes its icons and name from a selector; a label plate is tinted, then dressed
 * by AddLabelDecorations and AddLabelName, whose arguments let them serve other plates too.
 * SetLabelName later changes such a text and handles both a localizing and a plain one.
 */
#include "game/photo/album/views/AlbumTitlePlate.h"

#include "game/core/GameConst.h"
#include "game/core/ResourceManager.h"
#include "game/photo/album/AlbumLabel.h"
#include "game/photo/album/rows/AlbumChoices.h"
#include "game/photo/album/rows/AlbumSelectContent.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"

namespace LocalApplication {

namespace {

constexpr const char* kCharaPlate = "album_list0";
constexpr const char* kLabelPlate = "album_list_2";
constexpr const char* kLabelFrame = "album_list_frame_2";
constexpr const char* kLabelFrame2 = "album_list_frame2_2";
constexpr const char* kLabelRibbon = "album_list_ribbon_2";
constexpr const char* kLabelFont = "Arial.ttf";

// Hands back the shown object so that the caller can size it afterwards.
engine::GameObject* Decoration(engine::GameObject* plate, const char* sprite) {
    ImageBuilder image(sprite, false);
    image.SetParent(plate);
    image.NonRaycastTarget(true);
    return image.Show();
}

}  // namespace

engine::GameObject* AlbumTitlePlate::CreateChara(engine::GameObject* view, int charaId) {
    ImageBuilder plate(kCharaPlate, false);
    plate.SetParent(view);
    plate.SetOrigin(engine::TextAnchor::UpperLeft);
    plate.SetPosition(30.0f, -10.0f);
    plate.SetSize(350.0f, 80.0f);
    engine::GameObject* made = plate.Show();
    // Without a plate there is nothing to parent the icons and the name to.
    if (!made) return nullptr;
    AddAlbumIcons(made, charaId, {0.0f, 0.5f}, {45.0f, 0.0f}, IconBox);

    // As the album rows show it: a name the player gave reads as typed.
    const CharaAlbumSelector kind(charaId);
    // Both branches are lvalues, so the reference binds to an existing selector without a copy;
    // kind is a named local so that it lives as long as the reference.
    const CharaAlbumSelector& selector =
        charaId == GameConst::FreeAlbumId ? *FreeAlbumSelector::Selector() : kind;
    TextBuilder name(AlbumSelectContent::ShownName(selector));
    name.SetParent(made);
    name.SetPosition(45.0f, 0.0f);
    name.SetSize(150.0f, 30.0f);
    name.SetColor(engine::Color::white());
    name.ResizeForBestFit();
    name.SetAlignment(engine::TextAnchor::MiddleLeft);
    name.SetOutline(OutlineType::RichOutline, UiColors::textColor, 2.0f);
    name.Show();
    return made;
}

engine::GameObject* AlbumTitlePlate::CreateLabel(engine::GameObject* view, const Save::LabelData& label) {
    // Its upper left at (60, -15), pivoted at its centre: the frames and
    // the name stretched over it are placed from there.
    constexpr engine::Vector2 size{330.0f, 70.0f};
    ImageBuilder plate(kLabelPlate, false);
    plate.SetParent(view);
    plate.SetAnchor(0.0f, 1.0f);
    plate.SetPivot(0.5f, 0.5f);
    // Turns the upper left corner into the centre the pivot asks for: 60 + 165 = 225 and -15 - 35
    // = -50.
    plate.SetPosition(60.0f + size.x * 0.5f, -15.0f - size.y * 0.5f);
    plate.SetSize(size);
    plate.SetColor(AlbumLabel::Color(label));
    engine::GameObject* made = plate.Show();
    if (!made) return nullptr;
    AddLabelDecorations(made, false, 28.0f, {55.0f, 55.0f});
    // The selector gets its own copy of the label, so it does not lean on the caller's reference.
    AddLabelName(made, AlbumSelectContent::ShownName(LabelSelector(std::make_shared<Save::LabelData>(label))));
    return made;
}

void AlbumTitlePlate::AddAlbumIcons(engine::GameObject* parent, int albumId, engine::Vector2 anchor,
                                    engine::Vector2 position, float box) {
    const CharaAlbumSelector selector(albumId);
    // Without sprites the loop adds nothing and the parent stays without an icon.
    for (const std::shared_ptr<engine::Sprite>& sprite : selector.IconSprites()) {
        ImageBuilder icon(sprite, false);
        icon.SetParent(parent);
        icon.SetAnchor(anchor);
        icon.SetPosition(position);
        icon.SetSizeBySprite(box, box);
        icon.NonRaycastTarget(true);
        icon.Show();
    }
}

// ribbonSize counts only when sizedBySprite is false, while ribbonX counts in both cases.
void AlbumTitlePlate::AddLabelDecorations(engine::GameObject* plate, bool sizedBySprite, float ribbonX,
                                          engine::Vector2 ribbonSize) {
    if (!plate) return;
    if (engine::GameObject* frame = Decoration(plate, kLabelFrame)) {
        auto* rt = static_cast<engine::RectTransform*>(frame->transform());
        if (sizedBySprite) {
            if (auto* image = frame->GetComponent<engine::Image>()) image->SetNativeSize();
        } else {
            // Anchors at opposite corners with a zero size delta make the frame exactly as large
            // as the plate.
            rt->SetAnchorMin({0.0f, 0.0f});
            rt->SetAnchorMax({1.0f, 1.0f});
            rt->SetSizeDelta({0.0f, 0.0f});
        }
    }
    ImageBuilder ribbon(kLabelRibbon, false);
    ribbon.SetParent(plate);
    ribbon.SetAnchor(0.0f, 0.5f);
    // The pivot is on the ribbon's right edge, so ribbonX says where that edge lies: at 28 with a
    // width of 55 the ribbon runs from -27 to 28 and juts out of the plate's left side.
    ribbon.SetPivot(1.0f, 0.5f);
    ribbon.SetPosition(ribbonX, 0.0f);
    if (sizedBySprite) {
        ribbon.SetSizeBySprite();
    } else {
        ribbon.SetSize(ribbonSize);
    }
    ribbon.NonRaycastTarget(true);
    ribbon.Show();
    if (engine::GameObject* frame2 = Decoration(plate, kLabelFrame2)) {
        auto* rt = static_cast<engine::RectTransform*>(frame2->transform());
        if (sizedBySprite) {
            if (auto* image = frame2->GetComponent<engine::Image>()) image->SetNativeSize();
            rt->SetAnchoredPosition({7.5f, 0.0f});
        } else {
            rt->SetAnchorMin({0.0f, 0.0f});
            rt->SetAnchorMax({1.0f, 1.0f});
            // With stretched anchors the delta adds to the plate's size: 330 x 70 becomes 340 x
            // 85.
            rt->SetSizeDelta({10.0f, 15.0f});
            rt->SetAnchoredPosition({10.0f, 5.0f});
        }
    }
}

engine::Text* AlbumTitlePlate::AddLabelName(engine::GameObject* plate, std::shared_ptr<ILocalizable> name) {
    TextBuilder text(std::move(name));
    text.SetParent(plate);
    text.SetSizeByParent();
    // Set after SetSizeByParent, this is a difference from the parent's size: a 330 x 70 plate
    // leaves 290 x 40 for the name.
    text.SetSize(-40.0f, -30.0f);
    text.SetColor(engine::Color::white());
    text.SetFontStyle(engine::FontStyle::Bold);
    text.SetOutline(OutlineType::RichOutline, UiColors::textColor, 2.0f);
    text.ResizeForBestFit();
    text.SetFont(ResourceManager::GetBuiltinFont(kLabelFont));
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    return text.Show<engine::Text>();
}

void AlbumTitlePlate::SetLabelName(engine::Text* text, std::shared_ptr<ILocalizable> name) {
    // With no text or no name, whatever is on show stays.
    if (!text || !name) return;
    if (auto* localizing = dynamic_cast<LocalizationText*>(text)) {
        // A localizing text is given the name object itself, a plain one the string it reads as
        // now.
        localizing->SetText(std::move(name));
    } else {
        text->SetText(name->text());
    }
}

}  // namespace LocalApplication
