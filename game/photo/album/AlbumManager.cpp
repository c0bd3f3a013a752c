/*
 * Keeps the player's photo album: an ordered photo list for each album id, the labels, and at most
 * one favourite for each album, all held in the save data behind Data(). Photos are addressed by
 * album id and position, and a favourite is stored as a position too, so swapping, removing and
 * moving photos also correct it. Edits finish with ApplySave, which gets the caller's doSave.
 * Pictures are files of their own, tied to their records by shot time, so a new album or one
 * restored from the backup can take in pictures found in the folder.
 */
#include "game/photo/album/AlbumManager.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"
#include "game/core/AppPath.h"
#include "game/core/GameConst.h"
#include "game/core/TimeUtil.h"
#include "game/data/save/AlbumDataCore.h"
#include "game/data/save/PhotoDataCore.h"
#include "game/data/save/SaveDataManager.h"
#include "game/photo/album/AlbumLabel.h"
#include "game/photo/album/PhotoFile.h"
#include "game/photo/album/PhotoRecord.h"

namespace LocalApplication {

namespace {

// GetCharaAlbum returns a reference, so its answer for an album without list needs an object that
// outlives the call. This one is shared and stays empty.
const AlbumManager::PhotoList& EmptyList() {
    static const AlbumManager::PhotoList empty;
    return empty;
}

// A photo's files are named by its shot time, so one time is removed once
// however many lists hold it.
void RemovePhotoFiles(const std::shared_ptr<Save::AlbumData>& album, std::set<std::int64_t>& removed) {
    if (!album) return;
    for (const auto& [albumId, photos] : album->PhotoList)
        for (const auto& photo : photos)
            if (photo && removed.insert(photo->shotTime.Ticks()).second) PhotoRecord::Remove(*photo);
}

// Decodes one favourite a frame; a photo already cached costs no frame.
engine::Task<void> PreloadBestShots(std::vector<std::shared_ptr<Save::PhotoData>> photos) {
    // The list is passed by value because the task outlives the call that starts it. Its shared
    // pointers keep the records alive even if a photo leaves the album between two frames.
    for (const auto& photo : photos) {
        if (!PhotoRecord::CreateCache(*photo, true)) continue;
        auto nextFrame = engine::NextFrame(engine::FramePhase::Update);
        co_await nextFrame;
    }
}

}  // namespace

std::string AlbumManager::path() const { return AppPath::GetSaveDataFilePath(FileName); }

void AlbumManager::Awake() {
    SaveManager::Awake();
    PhotoFile::RemoveLeftovers();
}

void AlbumManager::Delete(bool doClear) {
    // A photo may be listed in memory only, or only in the backup while the
    // main file is damaged: every list there is gives its photos up.
    std::set<std::int64_t> removed;
    RemovePhotoFiles(data, removed);
    for (const std::string& file : {path(), backupPath()})
        if (const auto bytes = LoadBytes(file)) RemovePhotoFiles(Deserialise(*bytes), removed);
    // This comes last, because the lists above are read from memory and from the save files, which
    // must be intact until then.
    SaveManager::Delete(doClear);
}

namespace {

// A record for a PNG of the photo folder that no album lists: free album,
// no label, not new, centred thumbnail from the PNG's header.
std::shared_ptr<Save::PhotoData> FoundPhoto(const engine::DateTime& time) {
    auto photo = std::make_shared<Save::PhotoDataCore>();
    photo->LabelId = Save::LabelData::NoLabel;
    photo->shotTime = time;
    photo->IsNew = false;
    // When no size can be read, the thumbnail corner keeps the values a new record starts with.
    if (const auto size = PhotoFile::ReadSize(PhotoFile::FilePath(time)))
        PhotoRecord::GetThumbnailMin(size->first, size->second, photo->thumbnailMinX, photo->thumbnailMinY);
    return photo;
}

}  // namespace

// Pictures already in the folder are taken into the new album, so they are not lost from view when
// the save data starts afresh.
std::shared_ptr<Save::AlbumData> AlbumManager::InitialData() {
    auto album = std::make_shared<Save::AlbumDataCore>();
    album->LabelList = AlbumLabel::PresetLabels();
    PhotoList found;
    for (const engine::DateTime& time : PhotoFile::ListShotTimes()) found.push_back(FoundPhoto(time));
    // The list is set only when something was found; elsewhere an album without list counts as
    // empty.
    if (!found.empty()) album->PhotoList.Set(GameConst::FreeAlbumId, std::move(found));
    return album;
}

void AlbumManager::Loaded(bool fromBackup) {
    // Every label id has its label, or it could never be chosen or renamed;
    // the stored labels stay as they are.
    auto& labels = data->LabelList;
    for (int id = 0; id < GameConst::MaxLabelCount; ++id) {
        // Null entries are passed over here and in the search below, so they neither count as a
        // label nor mark a place.
        const auto has = [id](const auto& label) { return label && label->LabelId == id; };
        if (std::any_of(labels.begin(), labels.end(), has)) continue;
        // Keeps ascending ids in order: with 0, 1 and 3 stored, the search for 2 stops at 3 and
        // the new label goes before it. With no greater id the result is end() and the label is
        // appended. The position is searched afresh for each id, since an insertion invalidates
        // iterators.
        const auto after = std::find_if(labels.begin(), labels.end(),
                                        [id](const auto& label) { return label && label->LabelId > id; });
        labels.insert(after, AlbumLabel::CreatePreset(id, id));
    }
    // The backup is the file as the last scene found it: photos taken since
    // are only in the folder, and come back in the free album.
    if (!fromBackup) return;
    bool added = false;
    for (const engine::DateTime& time : PhotoFile::ListShotTimes()) {
        // Photos added by this loop count as listed too, so a shot time that came up twice would
        // be added once.
        if (IsShotTimeListed(time)) continue;
        if (!data->PhotoList.ContainsKey(GameConst::FreeAlbumId)) data->PhotoList.Set(GameConst::FreeAlbumId, {});
        data->PhotoList.Find(GameConst::FreeAlbumId)->push_back(FoundPhoto(time));
        added = true;
    }
    if (added) SetDoSave(true);
}

// Null when the album has no list yet, which the callers treat as an album without photos.
AlbumManager::PhotoList* AlbumManager::FindList(int albumId) { return Data()->PhotoList.Find(albumId); }

// A result that is not null also proves that the album has a list and that index fits it, so
// callers then use FindList without a test. The pointer is borrowed from the list entry and must
// not be used once that entry may be gone.
Save::PhotoData* AlbumManager::PhotoAt(int albumId, int index) {
    PhotoList* list = FindList(albumId);
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<std::size_t>(index)].get();
}

// The reference is to the live list, so photos added or removed later change it under the caller.
const AlbumManager::PhotoList& AlbumManager::GetCharaAlbum(int charaId) {
    const PhotoList* list = FindList(charaId);
    return list ? *list : EmptyList();
}

// The result is a copy ordered by shot time across the albums, so its positions are not the
// indices the editing methods expect. GetCharaAlbumId leads from a photo back to its album.
AlbumManager::PhotoList AlbumManager::GetLabelAlbum(int labelId) {
    PhotoList result;
    for (const auto& [albumId, photos] : Data()->PhotoList)
        for (const auto& photo : photos)
            if (photo->LabelId == labelId) result.push_back(photo);
    // Stable, so photos with equal times keep the order in which the albums were walked.
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a->shotTime < b->shotTime; });
    return result;
}

const std::vector<std::shared_ptr<Save::LabelData>>& AlbumManager::GetLabelList() { return Data()->LabelList; }

// Photos are matched by shot time and not by pointer, so a copy of a record is found too. A photo
// in no list gives 0.
int AlbumManager::GetCharaAlbumId(const Save::PhotoData& photo) {
    for (const auto& [albumId, photos] : Data()->PhotoList)
        for (const auto& each : photos)
            if (each->shotTime == photo.shotTime) return albumId;
    return 0;
}

bool AlbumManager::ContainsLabel(int labelId) { return GetLabelData(labelId) != nullptr; }

std::shared_ptr<Save::LabelData> AlbumManager::GetLabelData(int labelId) {
    for (const auto& label : Data()->LabelList)
        if (label->LabelId == labelId) return label;
    return nullptr;
}

// The new record takes the old one's place in the list. Whoever still holds the old pointer keeps
// the old record, and an id that is not in the list changes and saves nothing.
void AlbumManager::ChangeLabelData(std::shared_ptr<Save::LabelData> label, bool doSave) {
    if (!label) return;
    for (auto& each : Data()->LabelList) {
        if (each->LabelId != label->LabelId) continue;
        // After this move label is empty, so the loop must end before its id is compared again;
        // the return below sees to that.
        each = std::move(label);
        ApplySave(doSave);
        return;
    }
}

bool AlbumManager::HaveNew() {
    for (const auto& [albumId, photos] : Data()->PhotoList)
        for (const auto& photo : photos)
            if (photo->IsNew) return true;
    return false;
}

// A null selector or one that is not a chara album gives false before AlbumId is asked for.
bool AlbumManager::HaveNew(const IAlbumSelector* selector) {
    return selector && selector->IsCharaAlbum() && HaveNew(selector->AlbumId());
}

bool AlbumManager::HaveNew(int albumId) {
    const PhotoList* list = FindList(albumId);
    return list && std::any_of(list->begin(), list->end(), [](const auto& photo) { return photo->IsNew; });
}

// Records for which exists is false are left out, so the count can be smaller than the list and is
// no bound for an index.
int AlbumManager::GetAlbumCount(int albumId) {
    const PhotoList* list = FindList(albumId);
    if (!list) return 0;
    return static_cast<int>(
        std::count_if(list->begin(), list->end(), [](const auto& photo) { return PhotoRecord::exists(*photo); }));
}

// With a capacity of 30 and 29 photos counted, n = 1 fits and n = 2 does not. Records that
// GetAlbumCount leaves out take up no room.
bool AlbumManager::CanAddAlbum(int albumId, int n) {
    return GetAlbumCount(albumId) + n <= SaveDataManager::Instance()->GetAlbumCapacity(albumId);
}

std::shared_ptr<Save::PhotoData> AlbumManager::AddPhoto(int albumId, std::shared_ptr<engine::Texture2D> texture,
                                                        bool doSave) {
    int minX = 0, minY = 0;
    // The corner is worked out before the texture is moved on. A null texture keeps (0, 0) and is
    // refused by the overload below.
    if (texture) PhotoRecord::GetThumbnailMin(*texture, minX, minY);
    return AddPhoto(albumId, std::move(texture), minX, minY, doSave);
}

bool AlbumManager::IsShotTimeListed(const engine::DateTime& time) {
    // File names stop at the millisecond: a record of the same millisecond
    // names the same file even when its ticks differ.
    const std::int64_t millisecond = time.Ticks() / engine::TimeSpan::TicksPerMillisecond;
    // The division drops what lies below a millisecond: at 10,000 ticks each, 50,123 and 50,999
    // both give 5 and count as the same time.
    for (const auto& [albumId, photos] : data->PhotoList)
        for (const auto& photo : photos)
            if (photo->shotTime.Ticks() / engine::TimeSpan::TicksPerMillisecond == millisecond) return true;
    return false;
}

bool AlbumManager::IsShotTimeTaken(const engine::DateTime& time) {
    // The result is not needed: the call makes sure the album is there before IsShotTimeListed
    // reads the data member directly.
    Data();
    if (IsShotTimeListed(time)) return true;
    // A PNG without record (kept since it is never deleted unasked) is not
    // written over either.
    return PhotoFile::Exists(time);
}

std::shared_ptr<Save::PhotoData> AlbumManager::AddPhoto(int albumId, std::shared_ptr<engine::Texture2D> texture,
                                                        int minX, int minY, bool doSave) {
    auto& album = *Data();
    // The Find further down relies on this list being there.
    if (!album.PhotoList.ContainsKey(albumId)) album.PhotoList.Set(albumId, {});
    if (!CanAddAlbum(albumId, 1) || !texture) return nullptr;
    // The game clock can step back before the server time arrives: a time
    // already used moves on until free, so no photo replaces another's file.
    // Whole milliseconds, as the file name holds them.
    const engine::DateTime now = TimeUtil::GetCurrentTime();
    // At 10,000 ticks a millisecond, 1,234,567 ticks lose 4,567 and become 1,230,000.
    engine::DateTime shotTime =
        now.AddTicks(-(now.Ticks() % engine::TimeSpan::TicksPerMillisecond));
    while (IsShotTimeTaken(shotTime)) shotTime = shotTime.AddMilliseconds(1);
    auto photo = PhotoRecord::Create(std::move(texture), shotTime, minX, minY);
    // The record joins the list only once it has been made, so a failure leaves no entry and saves
    // nothing.
    if (!photo) return nullptr;
    album.PhotoList.Find(albumId)->push_back(photo);
    ApplySave(doSave);
    return photo;
}

bool AlbumManager::SwapPhoto(int albumId, int index1, int index2, bool doSave) {
    if (index1 == index2 || !PhotoAt(albumId, index1) || !PhotoAt(albumId, index2)) return false;
    PhotoList& list = *FindList(albumId);
    std::swap(list[static_cast<std::size_t>(index1)], list[static_cast<std::size_t>(index2)]);
    // The favourite follows its photo: swapping 2 and 5 turns a favourite of 2 into 5. The else is
    // needed, or a favourite just moved to index2 would be moved straight back.
    if (int* best = Data()->BestShotIndices.Find(albumId)) {
        if (*best == index1)
            *best = index2;
        else if (*best == index2)
            *best = index1;
    }
    ApplySave(doSave);
    return true;
}

// Corrects the favourite when the photo at index leaves its list; index is its position before the
// erase. With a favourite of 4, taking out 4 clears it, taking out 1 makes it 3, and taking out 6
// leaves it alone.
void AlbumManager::FavouriteLeaves(int albumId, int index) {
    auto& best = Data()->BestShotIndices;
    int* favourite = best.Find(albumId);
    if (!favourite) return;
    if (*favourite == index)
        best.Remove(albumId);
    else if (*favourite > index)
        --*favourite;
}

bool AlbumManager::RemovePhoto(int albumId, int index, bool doSave) {
    Save::PhotoData* photo = PhotoAt(albumId, index);
    if (!photo) return false;
    // Must come before the erase, which may destroy the record that photo points to.
    PhotoRecord::Remove(*photo);
    PhotoList& list = *FindList(albumId);
    list.erase(list.begin() + index);
    FavouriteLeaves(albumId, index);
    ApplySave(doSave);
    return true;
}

bool AlbumManager::MovePhoto(int oldAlbumId, int index, int newAlbumId, bool doSave) {
    // Both checks come before any change, so a full target album or a wrong index leaves both
    // albums as they were.
    if (!CanAddAlbum(newAlbumId, 1) || !PhotoAt(oldAlbumId, index)) return false;
    PhotoList& source = *FindList(oldAlbumId);
    // This shared pointer keeps the record alive while it is in neither list.
    auto photo = source[static_cast<std::size_t>(index)];
    source.erase(source.begin() + index);
    FavouriteLeaves(oldAlbumId, index);
    auto& map = Data()->PhotoList;
    if (!map.ContainsKey(newAlbumId)) map.Set(newAlbumId, {});
    // Added at the end, so the positions in the target album, and with them its favourite, stay
    // right. The photo does not take its favourite mark along.
    map.Find(newAlbumId)->push_back(std::move(photo));
    ApplySave(doSave);
    return true;
}

void AlbumManager::SetLabel(int albumId, int index, int labelId, bool doSave) {
    Save::PhotoData* photo = PhotoAt(albumId, index);
    if (!photo) return;
    // NoLabel as labelId takes the label off.
    photo->LabelId = labelId;
    ApplySave(doSave);
}

// No photo is deleted: the entry stays in its list, and only its record is handed to DeleteNew.
void AlbumManager::DeleteNewPhoto(int albumId, int index, bool doSave) {
    Save::PhotoData* photo = PhotoAt(albumId, index);
    if (!photo) return;
    PhotoRecord::DeleteNew(*photo);
    ApplySave(doSave);
}

// An index that names no photo, such as -1, clears the album's favourite.
void AlbumManager::ChangeBestShot(int albumId, int index, bool doSave) {
    auto& best = Data()->BestShotIndices;
    if (index >= 0 && PhotoAt(albumId, index))
        best.Set(albumId, index);
    else
        best.Remove(albumId);
    ApplySave(doSave);
}

void AlbumManager::ChangeBestShot(int albumId, const Save::PhotoData& photo, bool doSave) {
    // Stays -1 when the album does not hold the photo, and the call below then clears the
    // favourite instead of setting one.
    int index = -1;
    if (const PhotoList* list = FindList(albumId)) {
        const auto it = std::find_if(list->begin(), list->end(),
                                     [&](const auto& each) { return each->shotTime == photo.shotTime; });
        if (it != list->end()) index = static_cast<int>(it - list->begin());
    }
    ChangeBestShot(albumId, index, doSave);
}

bool AlbumManager::IsBestShot(int albumId, int index) {
    const int* best = Data()->BestShotIndices.Find(albumId);
    return best && *best == index;
}

std::shared_ptr<Save::PhotoData> AlbumManager::GetBestShotData(int albumId) {
    const int* best = Data()->BestShotIndices.Find(albumId);
    // The stored position is checked against the list, since it comes from the save data and need
    // not fit.
    if (!best || !PhotoAt(albumId, *best)) return nullptr;
    auto photo = (*FindList(albumId))[static_cast<std::size_t>(*best)];
    // A favourite whose record fails exists gives null, but its stored position is kept.
    return PhotoRecord::exists(*photo) ? photo : nullptr;
}

// Unlike GetLabelAlbum this skips records for which exists is false, so the count can be smaller
// than that list.
int AlbumManager::GetLabelPhotoCount(int labelId) {
    int count = 0;
    for (const auto& [albumId, photos] : Data()->PhotoList)
        for (const auto& photo : photos)
            if (photo->LabelId == labelId && PhotoRecord::exists(*photo)) ++count;
    return count;
}

void AlbumManager::CreateBestShotCache() {
    std::vector<std::shared_ptr<Save::PhotoData>> photos;
    std::vector<int> albumIds;
    // The ids are gathered first, so the map is not being walked while GetBestShotData looks
    // things up in it.
    for (const auto& [albumId, index] : Data()->BestShotIndices) albumIds.push_back(albumId);
    for (const int albumId : albumIds)
        if (auto photo = GetBestShotData(albumId)) photos.push_back(std::move(photo));
    // The task runs on by itself, so the pictures need not be cached yet when this method returns.
    PreloadBestShots(std::move(photos)).Forget();
}

}  // namespace LocalApplication
