/*
 * Exercises the album store from adding photos to recovering them from damaged files. A photo
 * consists of a record in the store and a PNG in the photo folder, tied together by the shot time,
 * and many tests remove or damage one side to see what the other still gives. Records are written
 * to a main file by Save, and a backup is written when the store is next loaded. World::Reset
 * plays the part of a restart: the next access reads from disk, so changes must be saved before it
 * to survive.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AlbumFixture.h"
#include "engine/codec/Lz4BlockEnvelope.h"
#include "engine/core/World.h"
#include "game/data/save/SaveCodec.h"
#include "game/core/GameConst.h"
#include "game/photo/album/AlbumManager.h"
#include "game/photo/album/PhotoRecord.h"

namespace LocalApplication {
namespace {

namespace fs = std::filesystem;
using testing_support::Utc;
using engine::TimeSpan;
constexpr int Free = GameConst::FreeAlbumId;
constexpr int Kind = 5;  // a kind without collection record: capacity 18

class AlbumManagerTest : public testing_support::AlbumTest {
protected:
    // Looked up on each call, so that no test keeps a pointer across World::Reset.
    AlbumManager* album() { return AlbumManager::Instance(); }
    // The shot times of an album, as indices into photos.
    std::vector<int> Order(int albumId, const std::vector<std::shared_ptr<Save::PhotoData>>& photos) {
        std::vector<int> order;
        for (const auto& photo : album()->GetCharaAlbum(albumId))
            for (std::size_t i = 0; i < photos.size(); ++i)
                if (photos[i]->shotTime == photo->shotTime) order.push_back(static_cast<int>(i));
        return order;
    }
    // Tests overwrite or remove these two files to force the recovery paths.
    fs::path Main() const { return folder / "album.dat"; }
    fs::path Backup() const { return folder / "album.back"; }
};

TEST_F(AlbumManagerTest, TheFavouriteStaysOnItsPhotoOrLeavesWithIt) {
    enum Op { Swap, Remove, MoveOut };
    struct Case {
        Op op;
        int a, b;  // indices (b: the other index of a swap)
        int before;
        int after;  // -1: no favourite
    };
    // The favourite is held by position but has to follow its photo. Swapping 1 and 3 carries a
    // favourite at 1 to 3. Removing photo 1 moves those behind it down by one, so a favourite at 3
    // becomes 2, while one in front of the gap keeps its index. If the favourite itself leaves,
    // the album has none.
    const Case cases[] = {
        {Swap, 1, 3, 1, 3},   {Swap, 1, 3, 3, 1},   {Swap, 0, 2, 1, 1},    {Remove, 1, 0, 1, -1},
        {Remove, 1, 0, 3, 2}, {Remove, 2, 0, 1, 1}, {MoveOut, 2, 0, 2, -1}, {MoveOut, 0, 0, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "op " << c.op << " at " << c.a << " favourite " << c.before);
        PhotoCache::Clear();
        // Every case starts from an empty album, so its indices do not depend on the case before.
        album()->Delete(true);
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(Add(Kind));
        ASSERT_TRUE(Add(Free));
        album()->ChangeBestShot(Free, 0, false);
        album()->ChangeBestShot(Kind, c.before, false);
        if (c.op == Swap) EXPECT_TRUE(album()->SwapPhoto(Kind, c.a, c.b, true));
        if (c.op == Remove) EXPECT_TRUE(album()->RemovePhoto(Kind, c.a, true));
        if (c.op == MoveOut) EXPECT_TRUE(album()->MovePhoto(Kind, c.a, Free, true));
        // All four old positions are asked, even the one that no longer exists after a removal;
        // with -1 expected, none may answer true.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(album()->IsBestShot(Kind, i), i == c.after) << i;
        EXPECT_TRUE(album()->IsBestShot(Free, 0));  // a photo never arrives as the favourite
    }
}

TEST_F(AlbumManagerTest, RefusedOperationsChangeNothing) {
    ASSERT_TRUE(Add(Kind));
    ASSERT_TRUE(Add(Kind));
    album()->ChangeBestShot(Kind, 1, false);
    // The flag is cleared after the setup. The refused calls below all pass true, so one that went
    // through would set it again.
    album()->SetDoSave(false);
    EXPECT_FALSE(album()->SwapPhoto(Kind, 1, 1, true));
    // Two photos have the indices 0 and 1, so 2 is the first one out of range. Kind + 1 is an
    // album without photos.
    EXPECT_FALSE(album()->SwapPhoto(Kind, 0, 2, true));
    EXPECT_FALSE(album()->SwapPhoto(Kind + 1, 0, 1, true));
    EXPECT_FALSE(album()->RemovePhoto(Kind, 2, true));
    EXPECT_FALSE(album()->RemovePhoto(Kind, -1, true));
    EXPECT_FALSE(album()->MovePhoto(Kind + 1, 0, Kind, true));
    // These two return nothing; an index without a photo is simply ignored.
    album()->SetLabel(Kind, 5, 3, true);
    album()->DeleteNewPhoto(Kind + 1, 0, true);
    EXPECT_FALSE(album()->doSave());
    EXPECT_TRUE(album()->IsBestShot(Kind, 1));
    // Clearing the favourite marks the store even when there was nothing.
    album()->ChangeBestShot(Kind, -1, true);
    EXPECT_TRUE(album()->doSave());
    EXPECT_EQ(album()->GetBestShotData(Kind), nullptr);
}

TEST_F(AlbumManagerTest, OnlyPhotosWithTheirPngCountAgainstTheCapacity) {
    ASSERT_TRUE(Add(Kind));
    std::vector<std::shared_ptr<Save::PhotoData>> photos;
    for (int i = 0; i < GameConst::DefaultFreeAlbumCapacity; ++i) photos.push_back(Add(Free));
    ASSERT_NE(photos.back(), nullptr);
    const auto filesBefore = std::distance(fs::directory_iterator(PhotoFolder()), fs::directory_iterator());
    EXPECT_EQ(Add(Free), nullptr);
    // The refused photo must not leave a PNG behind, which the number of files shows.
    EXPECT_EQ(std::distance(fs::directory_iterator(PhotoFolder()), fs::directory_iterator()), filesBefore);
    EXPECT_FALSE(album()->MovePhoto(Kind, 0, Free, true));

    fs::remove(PhotoRecord::filePath(*photos[3]));  // gone outside the game
    // Losing its PNG frees a photo's place, yet its record stays in the list. After one more photo
    // the list therefore holds one record more than the capacity.
    EXPECT_EQ(album()->GetAlbumCount(Free), GameConst::DefaultFreeAlbumCapacity - 1);
    EXPECT_NE(Add(Free), nullptr);
    EXPECT_EQ(album()->GetCharaAlbum(Free).size(), static_cast<std::size_t>(GameConst::DefaultFreeAlbumCapacity) + 1);
    album()->ChangeBestShot(Free, 3, false);
    EXPECT_EQ(album()->GetBestShotData(Free), nullptr);  // its PNG is missing
}

TEST_F(AlbumManagerTest, LabelListingsAndNewMarks) {
    // The clock advances for each photo, so the shot times run a, b, c, d, although a and c are in
    // one album and b and d in the other.
    const auto a = Add(Kind), b = Add(Free), c = Add(Kind), d = Add(Free);
    album()->SetLabel(Free, 1, 4, true);  // d
    album()->SetLabel(Kind, 0, 4, true);  // a
    album()->SetLabel(Kind, 1, 4, true);  // c
    ASSERT_TRUE(album()->MovePhoto(Kind, 0, Free, true));  // a now last in the free album
    fs::remove(PhotoRecord::filePath(*c));
    // The list is ordered by shot time across albums: a comes first even though it is now last in
    // its own album. It includes c, whose PNG is gone, while the count below leaves c out and
    // gives 2.
    const auto listed = album()->GetLabelAlbum(4);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0]->shotTime, a->shotTime);
    EXPECT_EQ(listed[1]->shotTime, c->shotTime);
    EXPECT_EQ(listed[2]->shotTime, d->shotTime);
    EXPECT_EQ(album()->GetLabelPhotoCount(4), 2);
    EXPECT_EQ(album()->GetCharaAlbumId(*a), Free);

    struct Selector : IAlbumSelector {
        int id;
        bool chara;
        Selector(int i, bool c) : id(i), chara(c) {}
        int AlbumId() const override { return id; }
        bool IsCharaAlbum() const override { return chara; }
        std::shared_ptr<ILocalizable> LocalizableName() const override { return nullptr; }
    };
    // The label selector and the album selector share the id 5, so only IsCharaAlbum tells them
    // apart.
    const Selector label(Kind, false), kind(Kind, true), unknown(99, true);
    EXPECT_TRUE(album()->HaveNew(&kind));
    EXPECT_FALSE(album()->HaveNew(&label));  // photos of id 5 are new, but a label has none of its own
    EXPECT_FALSE(album()->HaveNew(&unknown));
    EXPECT_FALSE(album()->HaveNew(nullptr));
    // Since a moved away, index 0 is c, the last photo of this album. Its new mark counted above
    // even without a PNG.
    album()->DeleteNewPhoto(Kind, 0, true);
    EXPECT_FALSE(album()->HaveNew(&kind));
    // Without a selector the question covers the whole store, where other photos are still new.
    EXPECT_TRUE(album()->HaveNew());
}

TEST_F(AlbumManagerTest, ANewPhotoNeverTakesAUsedShotTime) {
    // The game clock stands still (or stepped back): each photo moves on by 1 ms.
    const auto first = album()->AddPhoto(Kind, Picture(), true);
    const auto second = album()->AddPhoto(Free, Picture(), true);
    // With the first photo at time T, T + 1 ms belongs to the second one, although it is in
    // another album. This file occupies T + 2 ms without any record, so the third photo has to go
    // on to T + 3 ms.
    std::ofstream(PhotoFile::FilePath(first->shotTime.AddMilliseconds(2))) << "a file without record";
    const auto third = album()->AddPhoto(Kind, Picture(), true);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(second->shotTime, first->shotTime.AddMilliseconds(1));
    EXPECT_EQ(third->shotTime, first->shotTime.AddMilliseconds(3));
    EXPECT_TRUE(PhotoRecord::exists(*first));
    EXPECT_TRUE(PhotoRecord::exists(*second));
}

TEST_F(AlbumManagerTest, ChangesReachTheFileAndANewFileHasThePresetLabels) {
    ASSERT_TRUE(Add(Kind));
    album()->SetLabel(Kind, 0, 7, true);
    album()->ChangeBestShot(Kind, 0, true);
    ASSERT_TRUE(album()->Save());
    // From here on the data comes from the saved file, not from memory.
    engine::World::Reset();
    ASSERT_EQ(album()->GetCharaAlbum(Kind).size(), 1u);
    EXPECT_EQ(album()->GetCharaAlbum(Kind)[0]->LabelId, 7);
    EXPECT_NE(album()->GetBestShotData(Kind), nullptr);
    const auto& labels = album()->GetLabelList();
    ASSERT_EQ(labels.size(), 10u);
    for (int id = 0; id < 10; ++id) {
        // The presets have ids 0 to 9, each with the colour of the same number and no stored name,
        // so that their names follow the language.
        EXPECT_EQ(labels[id]->LabelId, id);
        EXPECT_EQ(labels[id]->ColorId, id);
        EXPECT_FALSE(labels[id]->labelName.has_value());
    }
}

TEST_F(AlbumManagerTest, PhotosAndLabelsOfAnUnknownKindAreDroppedAndGoneAfterTheNextWrite) {
    const auto first = Add(Kind), second = Add(Kind);
    auto payload = Save::SaveCodec::SerializePayload<Save::IAlbumData>(album()->Data());
    // A photo union is [0, [5 members]]; a label union [0, [3 members]].
    const std::vector<std::uint8_t> photo{0x92, 0x00, 0x95}, label{0x92, 0x00, 0x93};
    // The search finds the first photo's opening bytes. Only the middle byte, the kind, is
    // changed, so all lengths stay valid and the rest can still be read.
    auto at = std::search(payload.begin(), payload.end(), photo.begin(), photo.end());
    ASSERT_NE(at, payload.end());
    at[1] = 0x01;  // the first photo
    // Searching from the end gives the last label, id 9.
    auto last = std::find_end(payload.begin(), payload.end(), label.begin(), label.end());
    ASSERT_NE(last, payload.end());
    last[1] = 0x07;  // the last label
    // The changed payload has to be wrapped again, as the file holds the envelope and not the bare
    // payload.
    const auto bytes = engine::Lz4BlockEnvelope::Wrap(payload);
    engine::World::Reset();
    std::ofstream(Main(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    ASSERT_EQ(album()->GetCharaAlbum(Kind).size(), 1u);
    EXPECT_EQ(album()->GetCharaAlbum(Kind)[0]->shotTime, second->shotTime);
    // The dropped label's id comes back as its preset, so all ten stay usable.
    ASSERT_EQ(album()->GetLabelList().size(), 10u);
    EXPECT_EQ(album()->GetLabelList()[9]->LabelId, 9);
    EXPECT_FALSE(album()->GetLabelList()[9]->labelName.has_value());
    album()->SetLabel(Kind, 0, 1, true);
    ASSERT_TRUE(album()->Save());
    engine::World::Reset();
    // The unknown photo was left out of the write, so it does not return on the second load.
    EXPECT_EQ(album()->GetCharaAlbum(Kind).size(), 1u);
    EXPECT_EQ(album()->GetLabelList().size(), 10u);
    EXPECT_TRUE(PhotoRecord::exists(*first));  // a dropped record's PNG is kept
}

TEST_F(AlbumManagerTest, ShotTimesAreWholeMillisecondsSoTwoShotsNeverShareAFile) {
    // One tick is 100 nanoseconds, so 3000 ticks are 0.3 ms. With the 4000 below the clock has
    // moved 0.7 ms in total.
    clock->Advance(TimeSpan(3000));  // 0.3 ms
    const auto first = album()->AddPhoto(Kind, Picture(), true);
    ASSERT_TRUE(first);
    // With its PNG gone, only the record still claims this time. Looking at files alone would give
    // the second photo the same name, and the first record would then show the second photo's
    // picture.
    fs::remove(PhotoRecord::filePath(*first));  // gone outside the game, record kept
    clock->Advance(TimeSpan(4000));  // still the same millisecond
    const auto second = album()->AddPhoto(Kind, Picture(), true);
    ASSERT_TRUE(second);
    // The part below a millisecond is dropped from the stored time.
    EXPECT_EQ(first->shotTime.Ticks() % TimeSpan::TicksPerMillisecond, 0);
    EXPECT_NE(PhotoRecord::filePath(*first), PhotoRecord::filePath(*second));
    EXPECT_FALSE(PhotoRecord::exists(*first));
}

TEST_F(AlbumManagerTest, PhotosTakenSinceTheBackupComeBackWhenTheMainFileIsDamaged) {
    const auto older = Add(Kind);
    ASSERT_TRUE(album()->Save());
    engine::World::Reset();
    // Loading writes the backup at this point, so it knows the older photo but not the newer one.
    album()->Data();  // the next scene writes the backup
    const auto newer = Add(Kind);
    ASSERT_TRUE(album()->Save());
    engine::World::Reset();
    std::ofstream(Main(), std::ios::trunc) << "damaged";

    // The backup restores the older photo with its album. The newer one survives only as a PNG,
    // which does not tell its album, so it is listed in the free album.
    ASSERT_EQ(album()->GetCharaAlbum(Kind).size(), 1u);
    EXPECT_EQ(album()->GetCharaAlbum(Kind)[0]->shotTime, older->shotTime);
    const auto& free = album()->GetCharaAlbum(Free);
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0]->shotTime, newer->shotTime);
    // The recovered state differs from the files and is therefore marked for writing.
    EXPECT_TRUE(album()->doSave());  // written with the next autosave
}

TEST_F(AlbumManagerTest, WithNeitherFileReadableEveryPhotoOfTheFolderIsListedAgain) {
    const auto older = Add(Kind);
    // This call does not advance the clock, so the photo gets the next free millisecond and sorts
    // after the older one.
    const auto newer = AlbumManager::Instance()->AddPhoto(Kind, Picture(600, 450), true);
    album()->SetLabel(Kind, 0, 2, true);
    ASSERT_TRUE(album()->Save());
    engine::World::Reset();
    album()->Data();  // the next scene writes the backup
    engine::World::Reset();
    // With both files unreadable, the PNG names are the only source left.
    for (const fs::path& file : {Main(), Backup()}) std::ofstream(file, std::ios::trunc) << "damaged";
    std::ofstream(PhotoFolder() / "notes.png") << "not a shot time";
    std::ofstream(PhotoFolder() / (PhotoFile::FileName(newer->shotTime) + ".tmp")) << "left by a kill";

    // Albums, labels and new marks existed only in the records. The photos therefore come back in
    // the free album, ordered by shot time, without a label and not marked as new.
    const auto& listed = album()->GetCharaAlbum(Free);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->shotTime, older->shotTime);
    EXPECT_EQ(listed[1]->shotTime, newer->shotTime);
    for (const auto& photo : listed) {
        EXPECT_EQ(photo->LabelId, -1);
        EXPECT_FALSE(photo->IsNew);
    }
    // The thumbnail is a centred square as wide as the shorter side: (600 - 450) / 2 = 75 from the
    // left and 0 from the bottom.
    EXPECT_EQ(listed[1]->thumbnailMinX, 75);
    EXPECT_EQ(listed[1]->thumbnailMinY, 0);
    EXPECT_EQ(album()->GetLabelList().size(), 10u);
    EXPECT_TRUE(album()->GetCharaAlbum(Kind).empty());
    EXPECT_TRUE(fs::exists(PhotoFolder() / "notes.png"));  // never deleted unasked
    // A leftover temporary file is cleaned up, unlike the file whose name is not a shot time.
    EXPECT_FALSE(fs::exists(PhotoFolder() / (PhotoFile::FileName(newer->shotTime) + ".tmp")));
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        aside += entry.path().filename().string().find(".damaged-") != std::string::npos;
    // Both unreadable files are kept under a new name instead of being overwritten.
    EXPECT_EQ(aside, 2);
}

TEST_F(AlbumManagerTest, TheFavouritesAreDecodedOneAFrame) {
    const auto kind = Add(Kind), other = Add(Kind + 1), free = Add(Free), cached = Add(3);
    album()->ChangeBestShot(Kind, 0, true);
    album()->ChangeBestShot(Kind + 1, 0, true);
    album()->ChangeBestShot(Free, 0, true);
    album()->ChangeBestShot(3, 0, true);
    fs::remove(PhotoRecord::filePath(*other));  // no favourite without its PNG
    // Adding photos had filled the cache. It is emptied so that the favourites have to be decoded
    // again, except for the one cached next.
    PhotoCache::ReleaseCaches();
    PhotoRecord::CreateCache(*cached, false);  // costs no frame

    album()->CreateBestShotCache();
    // The first favourite is decoded within the call itself and the next one a frame later. If the
    // missing PNG or the cached photo used up a frame, the free album's favourite would not be
    // ready after a single one.
    EXPECT_TRUE(PhotoCache::Contains(kind->shotTime));
    EXPECT_FALSE(PhotoCache::Contains(free->shotTime));
    Frames(1);
    EXPECT_TRUE(PhotoCache::Contains(free->shotTime));
    EXPECT_FALSE(PhotoCache::Contains(other->shotTime));
    EXPECT_NE(PhotoCache::TryGetValue(kind->shotTime)->Thumbnail(), nullptr);
}

TEST_F(AlbumManagerTest, DeleteRemovesEveryPhotosCacheAndPngOnceAndThenBothFiles) {
    const auto kept = Add(Kind);
    const auto shared = Add(Free);
    ASSERT_TRUE(album()->Save());
    engine::World::Reset();
    // This load writes the backup, so the photos are now recorded in both files, while the one
    // added next is known only in memory.
    album()->Data();
    const auto unwritten = Add(3);  // in memory only
    ASSERT_TRUE(PhotoCache::Contains(unwritten->shotTime));
    album()->Delete(true);
    for (const auto& photo : {kept, shared, unwritten}) {
        EXPECT_FALSE(PhotoRecord::exists(*photo));
        EXPECT_FALSE(PhotoCache::Contains(photo->shotTime));
    }
    EXPECT_FALSE(fs::exists(Main()));
    EXPECT_FALSE(fs::exists(Backup()));
    // Nothing stays loaded, so the deleted records cannot be written back from memory.
    EXPECT_FALSE(album()->IsLoaded());
}

TEST_F(AlbumManagerTest, DeleteWithoutTheMainFileStillRemovesTheBackupAndItsPhotos) {
    const auto photo = Add(Kind);
    ASSERT_TRUE(album()->Save());
    engine::World::Reset();
    album()->Data();
    // After this reset the store is not loaded, and with the main file gone too, the backup alone
    // still names the photo. Delete has to read it before removing it, or the PNG would stay
    // behind.
    engine::World::Reset();
    fs::remove(Main());
    album()->Delete(false);
    EXPECT_FALSE(PhotoRecord::exists(*photo));
    EXPECT_FALSE(fs::exists(Backup()));
}

}  // namespace
}  // namespace LocalApplication
