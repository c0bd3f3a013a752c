/*
 * Shows one album choice as a row and passes taps on to the action set at that moment.
 * ChangeContent fills the parts common to both kinds, then goes by the key's dynamic type to
 * ShowChara or ShowLabel. A row can be bound again to the other kind, so each of these shows its
 * own plate, hides the other, and resets the button's graphic and the name's left edge. Counts are
 * read from the managers during binding and stay as they are until ChangeContent runs again.
 */
#include "game/photo/album/rows/AlbumSelectContent.h"

#include <cstddef>
#include <cstdio>

#include "engine/core/Utf.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConst.h"
#include "game/core/NonLocalizable.h"
#include "game/core/RtlString.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilSize.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/photo/album/AlbumLabel.h"
#include "game/photo/album/AlbumManager.h"
#include "game/ui/RichTextEscape.h"

namespace LocalApplication {

std::function<void(AlbumSelectContent& row)> AlbumSelectContent::clickAction;
bool AlbumSelectContent::disableCount = false;

namespace {

constexpr std::string_view kEllipsis = "…";

// Compares with the object's own flag, not its visibility under a hidden parent, and skips the
// call when nothing changes. A null component is accepted, so template parts may be absent.
void SetShown(engine::Component* component, bool shown) {
    if (component && component->gameObject()->activeSelf() != shown) component->gameObject()->SetActive(shown);
}

}  // namespace

bool AlbumSelectContent::IsShowHelp(const IAlbumSelector& choice) {
    if (!choice.IsCharaAlbum() || choice.AlbumId() != HedgehogOds::MixCharaId) return false;
    SaveDataManager* store = SaveDataManager::Instance();
    return store && !store->IsProgressFlag(SaveDataManager::ProgressId::CharaAlbumTutorial);
}

// Only the capacity is padded: 5 of 8 gives "5/08", 12 of 100 gives "12/100". Two 32-bit ints with
// signs, the slash and the terminator take at most 24 characters, so the buffer cannot truncate.
std::string AlbumSelectContent::CountText(int count, int capacity) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%02d", count, capacity);
    return text;
}

// Steps by code point, not byte, so the cut cannot split a UTF-8 sequence. With a limit of 3,
// "abc" stays whole and "abcd" becomes "abc…".
std::string AlbumSelectContent::ElidedName(const std::string& name) {
    std::size_t at = 0;
    int count = 0;
    while (at < name.size() && count < GameConst::MaxLabelNameLength) {
        engine::Utf::NextCodePoint(name, at);
        ++count;
    }
    if (at >= name.size()) return name;
    return name.substr(0, at) + std::string(kEllipsis);
}

// The order matters: the name is cut before it is escaped, because escaping first would count
// added characters towards the limit and could cut through an escape. Labels without a given name,
// and creature albums, use their localizable name.
std::shared_ptr<ILocalizable> AlbumSelectContent::ShownName(const IAlbumSelector& choice) {
    const auto* label = dynamic_cast<const LabelSelector*>(&choice);
    if (!label || !label->label() || !label->label()->labelName) return choice.LocalizableName();
    const std::string shown = RtlString::CheckRtl(ElidedName(*label->label()->labelName));
    return std::make_shared<NonLocalizable>(RichTextEscape::Escape(shown));
}

// With no action set, a tap is ignored and makes no sound.
void AlbumSelectContent::Select() {
    if (!clickAction) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(SoundId::se01_sentaku);
    // The action may replace clickAction (a window opening); run a copy.
    const auto action = clickAction;
    action(*this);
}

void AlbumSelectContent::InitContent() {}

void AlbumSelectContent::ChangeContent() {
    // A row not yet bound to a choice is left as the template made it.
    if (!key) return;
    SetShown(countText.get(), !disableCount);
    if (LocalizationText* name = nameText.get()) name->SetText(ShownName(*key));
    const bool help = IsShowHelp(*key);
    SetShown(helpIcon.get(), help);
    if (!help) {
        AlbumManager* store = AlbumManager::Instance();
        SetShown(newIcon.get(), store && store->HaveNew(key.get()));
    }
    if (const auto* chara = dynamic_cast<const CharaAlbumSelector*>(key.get())) {
        ShowChara(*chara);
    } else if (const auto* label = dynamic_cast<const LabelSelector*>(key.get())) {
        ShowLabel(*label);
    }
}

void AlbumSelectContent::ShowChara(const CharaAlbumSelector& chara) {
    AlbumManager* store = AlbumManager::Instance();
    if (LocalizationText* count = countText.get())
        count->SetText(CountText(store ? store->GetAlbumCount(chara.AlbumId()) : 0, chara.albumCapacity()));
    SetShown(charaBack.get(), true);
    SetShown(labelBack.get(), false);
    if (engine::Image* back = charaBack.get()) {
        engine::Transform* holder = back->transform()->childCount() > 0 ? back->transform()->GetChild(0) : nullptr;
        const std::vector<std::shared_ptr<engine::Sprite>> sprites = chara.IconSprites();
        const int images = holder ? holder->childCount() : 0;
        // Images and sprites are paired by index. With 4 images and 1 sprite, the first image is
        // shown and the other three are hidden, which also clears icons left from an earlier
        // binding; sprites beyond the last image are dropped.
        for (int i = 0; i < images; ++i) {
            auto* image = holder->GetChild(i)->gameObject()->GetComponent<engine::Image>();
            if (!image) continue;
            const bool used = i < static_cast<int>(sprites.size());
            SetShown(image, used);
            if (!used) continue;
            const std::shared_ptr<engine::Sprite>& sprite = sprites[static_cast<std::size_t>(i)];
            // A null sprite is assigned too, so a reused image does not keep the previous album's
            // picture; its size then falls back to iconSize.
            image->SetSprite(sprite);
            if (auto* rt = dynamic_cast<engine::RectTransform*>(image->transform()))
                rt->SetSizeDelta(sprite ? Util::CalcInscribedSize(sprite->rect().size(), iconSize) : iconSize);
        }
    }
    // The button's state effects must act on the plate that is visible, so the target follows the
    // switch of plates.
    if (engine::Button* b = button.get()) b->SetTargetGraphic(charaBack.get());
    PlaceName(charaNameLeft);
}

// Moves only the left edge and keeps the bottom offset. The right edge stays where it is, so a
// smaller left value makes the name wider.
void AlbumSelectContent::PlaceName(float left) {
    LocalizationText* name = nameText.get();
    auto* rt = name ? dynamic_cast<engine::RectTransform*>(name->transform()) : nullptr;
    if (rt) rt->SetOffsetMin({left, rt->offsetMin().y});
}

// A label has no capacity, so its count is a plain number. A selector without a record takes the
// colour of the no-label entry.
void AlbumSelectContent::ShowLabel(const LabelSelector& label) {
    AlbumManager* store = AlbumManager::Instance();
    if (LocalizationText* count = countText.get())
        count->SetText(std::to_string(store ? store->GetLabelPhotoCount(label.AlbumId()) : 0));
    SetShown(charaBack.get(), false);
    SetShown(labelBack.get(), true);
    if (engine::Image* back = labelBack.get())
        back->SetColor(label.label() ? AlbumLabel::Color(*label.label()) : AlbumLabel::Color(*AlbumLabel::CreateNone()));
    if (engine::Button* b = button.get()) b->SetTargetGraphic(labelBack.get());
    PlaceName(labelNameLeft);
}

}  // namespace LocalApplication
