/*
 * Turns a gift into a link, and a received token into a creature standing in a field. Writing
 * frames, encrypts and encodes the record; DecodeToken undoes those steps in reverse, Check judges
 * the result and CheckUrl puts an accepted gift in the box. When the arrival dialog goes,
 * OpenAsync leads to RecievePresent, whose window hands the chosen field to PlaceReceived. The
 * gift leaves the box only after its creature has been stored, so an opening broken off earlier
 * can be started again from there.
 */
#include "game/share/gift/PresentChecker.h"

#include <algorithm>
#include <utility>

#include "engine/codec/Base64.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Utf.h"
#include "game/core/GameConst.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilScene.h"
#include "game/creatures/Field.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/MixPartsOds.h"
#include "game/data/master/WrappingOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/HolesData.h"
#include "game/data/save/SaveCodec.h"
#include "game/data/save/SaveDataManager.h"
#include "game/data/save/SaveHelper.h"
#include "game/garden/garden/GardenScene.h"
#include "game/menu/dialogs/AppUtilPresent.h"
#include "game/share/HttpClient.h"
#include "game/share/gift/AesCrypt.h"
#include "game/share/gift/GiftFactory.h"
#include "game/share/gift/PresentBox.h"
#include "game/share/gift/preview/PresentPreview.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {
namespace {

constexpr const char* kLoadFailed = "読み込みに失敗しました";
constexpr const char* kNeedUpdate = "受け取るためには最新版を\nインストールしてください";
constexpr const char* kAlreadyReceived = "このぽめりんは\nすでに受け取り済みです";
constexpr const char* kExpired = "このぽめりんは\n受け取り期限を過ぎています";
constexpr const char* kArrived = "ぽめりんが届きました";

// Counted in code points, not bytes, so ten Japanese characters of three bytes each still fit.
constexpr std::size_t kMaxNameLength = 10;
constexpr int kMinStemLength = 1;
constexpr int kMaxStemLength = 3;

SaveDataManager* Store() { return SaveDataManager::Instance(); }

// Only the id counts: decoding one link twice gives two objects that are still the same gift.
bool SameGift(const Save::PresentData& a, const Save::PresentData& b) { return a.presentId == b.presentId; }

bool IsInBox(const Save::PresentData& present) {
    for (const auto& gift : Store()->GetInBoxPresents())
        if (gift->Chara && SameGift(*gift->Chara, present)) return true;
    return false;
}

bool IsAmongCreatures(const Save::PresentData& present) {
    for (const auto& [key, record] : Store()->Data()->CharaData) {
        // Records of another type than PresentData have no presentId to compare; the cast gives
        // null for them and they are skipped.
        const auto* received = dynamic_cast<const Save::PresentData*>(record.get());
        if (received && SameGift(*received, present)) return true;
    }
    return false;
}

// Typed text, short, and nothing that moves the cursor or hides in a line.
bool IsValidName(const std::optional<std::string>& name) {
    if (!name) return true;
    std::size_t count = 0;
    // The loop has no step of its own, because NextCodePoint moves at past the bytes it read.
    for (std::size_t at = 0; at < name->size();) {
        const std::size_t start = at;
        const char32_t cp = engine::Utf::NextCodePoint(*name, at);
        // The decoder answers malformed bytes with the replacement character. Someone may also
        // have typed that character itself, so the source bytes are compared and only its own
        // encoding, EF BF BD, passes.
        if (cp == engine::Utf::kReplacement && name->compare(start, at - start, "\xEF\xBF\xBD") != 0) return false;
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029) return false;
        // The count is raised before the test, so the tenth code point passes and the eleventh
        // fails.
        if (++count > kMaxNameLength) return false;
    }
    return true;
}

// Ids from MixCharaNumber up are patterns and need the full number of parts, each of them found;
// lower ids need a row in HedgehogOds. A negative id is refused, which is why CreatePresent
// replaces it before sending.
bool IsValidChara(int charaId) {
    if (charaId >= GameConst::MixCharaNumber) {
        const auto parts = MixPartsOds::GetPatterns(charaId);
        return parts.size() == MixPartsOds::PartsLength &&
               std::all_of(parts.begin(), parts.end(), [](const MixPartsOds* part) { return part != nullptr; });
    }
    return charaId >= 0 && HedgehogOds::GetData(charaId) != nullptr;
}

bool IsValidFlowers(const Save::PresentData& present) {
    // The layout named by the gift decides which holes may be used, so an unknown layout refuses
    // the gift before any flower is looked at.
    const HolePositions* layout = HolesData::Instance()[present.HolesId];
    if (!layout) return false;
    if (static_cast<int>(present.Flowers.size()) > layout->Count()) return false;
    for (const auto& [hole, record] : present.Flowers) {
        if (!layout->Has(hole)) return false;
        std::shared_ptr<Save::FlowerData> flower;
        // CreatePresent puts only flowers into a gift, so a record that is still growing is
        // refused here.
        if (!Save::FlowerData::IsFlowerData(record, flower)) return false;
        if (!FlowerVariationOds::GetData(flower->FlowerId)) return false;
        // Compared as a number, because the value comes from the token and need not be one the
        // game defines: 1 to 3 pass, 0 and 4 do not.
        const int length = static_cast<int>(flower->Length);
        if (length < kMinStemLength || length > kMaxStemLength) return false;
    }
    return true;
}

// Empty means not wrapped. Otherwise there is one entry per category, in category order, with -1
// for a category left out: the entry at index 2 must name a row of category 2, and the same row at
// index 1 is refused.
bool IsValidWrapping(const std::vector<int>& wrapping) {
    if (wrapping.empty()) return true;
    if (wrapping.size() != WrappingOds::CategoryLength) return false;
    for (std::size_t slot = 0; slot < wrapping.size(); ++slot) {
        if (wrapping[slot] == -1) continue;
        const WrappingOds* row = WrappingOds::GetData(wrapping[slot]);
        if (!row || row->Category() != static_cast<int>(slot)) return false;
    }
    return true;
}

engine::GameObject* ShowMessage(const std::string& message, std::function<void()> action,
                                std::function<void()> onDestroy) {
    // Whether there is an action picks the buttons, so it has to be read before the action is
    // moved into the listener.
    auto dialog = std::make_shared<DialogBuilder>(action ? DialogType::YesNo : DialogType::Ok);
    dialog->SetText(message, true);
    if (action) dialog->SetButtonListener(DialogBuilder::YES, std::move(action));
    if (onDestroy) dialog->SetOnDestroy(std::move(onDestroy));
    return dialog->Show();
}

void RefreshGarden() {
    PresentBox::OrganizeBox();
    if (auto* garden = Util::GetMain<GardenScene>()) garden->CheckPresentButton();
}

// Null when no tagged object carries the field. PlaceReceived has saved the creature by then and
// merely has nothing in the scene to update.
Field* FindField(int fieldId) {
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(Field::kTag))
        for (Field* field : object->GetComponentsInChildren<Field>(true))
            if (field->fieldId() == fieldId) return field;
    return nullptr;
}

// The gift may go into the garden: still waiting in the box, not yet one
// of the creatures (a second window over the same gift, a stale cell).
bool IsReceivable(const std::shared_ptr<Save::ShareData>& gift) {
    return gift && gift->Chara && IsInBox(*gift->Chara) && !IsAmongCreatures(*gift->Chara);
}

void PlaceReceived(const std::shared_ptr<Save::ShareData>& gift, int fieldId, const engine::Ref<engine::GameObject>& panel) {
    // Tested again although RecievePresent did so, since the gift may have been taken or deleted
    // while the receive window was open.
    if (!IsReceivable(gift)) {
        RefreshGarden();
        return;
    }
    SaveDataManager& save = *Store();
    // Restamps the dates first, so that the creature is stored with them.
    GiftFactory::Recieve(*gift->Chara);
    const auto hash = save.SetPresentChara(gift->Chara, true);
    // No creature key left: the gift stays in the box.
    if (!hash) return;
    save.SetChara(fieldId, hash, true);
    // Comes after the creature is stored: removing the gift earlier would lose it when no key is
    // left.
    save.RemoveInBoxPresent(gift, true);
    if (Field* field = FindField(fieldId)) {
        field->SetChara(hash, false);
        if (engine::GameObject* open = panel.get()) engine::Object::Destroy(open);
    }
    RefreshGarden();
}

}  // namespace

std::vector<std::uint8_t> PresentChecker::Serialize(const std::shared_ptr<Save::IShareData>& data) {
    if (!data) return {};
    try {
        return Save::SaveCodec::Serialize<Save::IShareData>(data);
    } catch (...) {
        return {};
    }
}

std::shared_ptr<Save::ShareData> PresentChecker::Deserialise(std::span<const std::uint8_t> bytes) {
    try {
        const auto read = Save::SaveCodec::Deserialize<Save::IShareData>(bytes, Save::SaveCodec::MaxGiftPayload);
        return SaveHelper::CheckDataVersion<Save::ShareData>(read);
    } catch (...) {
        return nullptr;
    }
}

std::string PresentChecker::GetShareUrl(const std::shared_ptr<Save::ShareData>& data) {
    const auto framed = Serialize(data);
    // Serialize reports failure as an empty result, so this stops a failed record from being
    // encrypted into a link.
    if (framed.empty()) return {};
    const auto cipher = AesCrypt::Encrypt(framed);
    if (!cipher) return {};
    std::string url = GameConst::DeepLinkUrl();
    // The empty test comes first because back() may not be called on an empty string.
    if (url.empty() || url.back() != '/') url.push_back('/');
    return url + engine::Base64::EncodeUrlSafe(*cipher);
}

std::shared_ptr<Save::ShareData> PresentChecker::DecodeToken(std::string_view token) {
    if (token.empty() || token.size() > MaxTokenBytes) return nullptr;
    std::string text(token);
    // Maps the URL-safe alphabet back to the standard one; a token already in the standard
    // alphabet passes through unchanged.
    std::replace(text.begin(), text.end(), '-', '+');
    std::replace(text.begin(), text.end(), '_', '/');
    // Restores padding to a multiple of four: 22 characters leave a remainder of 2 and get two
    // signs, while 24 get none.
    if (text.size() % 4 != 0) text.append(4 - text.size() % 4, '=');
    const auto cipher = engine::Base64::Decode(text);
    if (!cipher) return nullptr;
    const auto framed = AesCrypt::Decrypt(*cipher);
    if (!framed) return nullptr;
    return Deserialise(*framed);
}

bool PresentChecker::IsValidRecord(const Save::ShareData& data) {
    const auto& chara = data.Chara;
    return chara && IsValidChara(chara->CharaId) && IsValidFlowers(*chara) && IsValidName(chara->Name) &&
           IsValidWrapping(data.Wrapping);
}

PresentChecker::CheckResult PresentChecker::Check(std::string_view token, std::shared_ptr<Save::ShareData>& data) {
    data = DecodeToken(token);
    const engine::DateTime now = TimeUtil::GetCurrentTime(false);
    // The share time must lie strictly before now, so a gift stamped at this very moment or in the
    // future is refused.
    if (!data || !(data->ShareTime < now)) return CheckResult::LoadFailed;
    // A newer gift asks for the update, whatever else is wrong with it.
    if (data->Version > GiftFactory::CurrentVersion) return CheckResult::NeedUpdate;
    if (!IsValidRecord(*data)) return CheckResult::LoadFailed;
    // Asked before the time limit, so a gift both received and expired is reported as received.
    if (Store()->IsRecievedPresent(data->Chara)) return CheckResult::AlreadyReceived;
    // A limit equal to now still counts as in time.
    if (data->LimitTime() < now) return CheckResult::Expired;
    return CheckResult::Accepted;
}

// The string goes to Check as it stands, with no link prefix taken off, so callers must pass the
// token alone.
bool PresentChecker::CheckUrl(const std::string& url) {
    std::shared_ptr<Save::ShareData> data;
    switch (Check(url, data)) {
        case CheckResult::LoadFailed: ShowDialog(kLoadFailed); return false;
        case CheckResult::NeedUpdate: ShowDialog(kNeedUpdate, [] { HttpClient::OpenAppDownloadUrl(); }); return false;
        case CheckResult::AlreadyReceived: ShowDialog(kAlreadyReceived); return false;
        case CheckResult::Expired: ShowDialog(kExpired); return false;
        case CheckResult::Accepted: break;
    }
    // Must come before the opening, because RecievePresent turns away a gift that is not in the
    // box.
    Store()->AddInBoxPresent(data, true);
    ShowMessage(kArrived, {}, [data] { OpenAsync(data).Forget(); });
    return true;
}

void PresentChecker::ShowDialog(const std::string& message, std::function<void()> action) {
    ShowMessage(message, std::move(action), {});
}

// The record is taken by value, so the coroutine keeps its own hold on it while it waits for the
// wrapping.
engine::Task<void> PresentChecker::OpenAsync(std::shared_ptr<Save::ShareData> data) {
    if (!data) co_return;
    // A panel gone other than by its close button ends this in cancellation:
    // the gift stays in the box.
    if (PresentPreview::IsWrapping(*data)) co_await PresentPreview::OpenWrappingAsync(data);
    RecievePresent(data, nullptr);
}

void PresentChecker::RecievePresent(std::shared_ptr<Save::ShareData> shareData, engine::GameObject* panel) {
    // The receive window charges before it hands the field over, so a gift
    // already taken, or one whose window is still open, gets none.
    static engine::Ref<engine::RectTransform> openWindow;
    static engine::Guid openGift;
    // Only a window for this same gift blocks; one open for another gift does not.
    const bool windowOpen = openWindow.get() && shareData && shareData->Chara && openGift == shareData->Chara->presentId;
    if (windowOpen || !IsReceivable(shareData)) {
        RefreshGarden();
        return;
    }
    // The panel may be gone by the time a field is chosen, so the callback keeps a Ref that
    // PlaceReceived tests before destroying anything.
    const engine::Ref<engine::GameObject> panelRef(panel);
    openGift = shareData->Chara->presentId;
    openWindow = AppUtil::CreatePresentWindow(shareData->Chara, [shareData, panelRef](int fieldId) {
        // Cleared for every outcome, so the gift can be opened again after a negative id, which
        // means no field was chosen.
        openWindow = nullptr;
        if (fieldId >= 0) PlaceReceived(shareData, fieldId, panelRef);
    });
}

}  // namespace LocalApplication
