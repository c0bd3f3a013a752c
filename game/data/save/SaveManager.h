#pragma once
// Base of every owner of a save file. It keeps one root record in memory,
// loads it on first access from the main file, else from its backup twin
// ("back" in place of the extension), else builds a new one; and, while the
// component is enabled, writes it at most once per frame, at the end of a
// frame in which a change set the dirty mark.
//
// A store is not persistent: each scene gets a fresh one that reads the file
// again, so only what reached the file passes to the next scene, and the
// backup is written at that load. The enabled flag only gates writing: a
// disabled store keeps its changes in memory (the care scene's sandbox). An
// enabled dirty store also writes before it is destroyed with its scene and
// when the app is paused. A write that fails is raised as a storage alert;
// the autosave tries it again after a pause that grows with each failure.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Delay.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/PhaseAwaiter.h"
#include "engine/async/Task.h"
#include "engine/device/FileContents.h"
#include "engine/device/StorageAlerts.h"
#include "game/core/Singleton.h"
#include "game/data/save/SaveCodec.h"
#include "game/data/save/SaveFile.h"
#include "game/data/save/SaveHelper.h"

namespace LocalApplication {

template <class TManager, class TData, class IBase>
class SaveManager : public Singleton<TManager> {
public:
    using Bytes = std::optional<std::vector<std::uint8_t>>;

    // The loaded record, loading it first when none is.
    std::shared_ptr<TData> Data() {
        if (!data) Load(false);
        return data;
    }
    bool IsLoaded() const { return data != nullptr; }

    // The dirty mark: a change is waiting to be written.
    bool doSave() const { return doSave_; }
    void SetDoSave(bool value) { doSave_ = value; }

    virtual std::string path() const = 0;
    // path with its extension replaced by "back"; empty without a path.
    std::string backupPath() const {
        const std::string main = path();
        if (main.empty()) return {};
        return std::filesystem::path(main).replace_extension("back").string();
    }
    bool fileExists() const { return SaveFile::Exists(path()); }

    // Writes the main file now, enabled or not; false when nothing is loaded
    // or nothing could be written (the mark then stays set, and the failure
    // is raised as a storage alert).
    bool Save() {
        if (!data) return false;
        if (!KeepMainAside()) return false;
        const Bytes bytes = Serialize(data);
        if (!bytes) {
            engine::StorageAlerts::Raise(engine::StorageAlert::WriteFailed,
                                         "cannot encode the record for " + path() + "; the last good file stands");
            return false;
        }
        if (!SaveBytes(bytes)) return false;
        doSave_ = false;
        return true;
    }

    // Loads the main file, else the backup, else a new record (written at
    // once). A file that is there but gives no record, unreadable or
    // damaged, is moved aside before anything is written in its place: the
    // main file before the backup is restored over it, both before a new
    // game. Does nothing and gives false when a record is loaded and
    // forceLoad is false.
    bool Load(bool forceLoad) {
        if (data && !forceLoad) return false;
        mainAsideReason_.clear();  // the files as they stand now decide
        const std::string mainPath = path();
        const std::string backPath = backupPath();
        engine::FileContents contents;
        if (TryLoad(mainPath, contents)) {
            SaveBackup(Bytes(std::move(contents.bytes)));
            Loaded(false);
            return true;
        }
        if (!contents.IsAbsent()) SetMainAside(SaveFile::AsideReason(contents));
        if (TryLoad(backPath, contents)) {
            if (mainAsideReason_.empty()) SaveBytes(Bytes(std::move(contents.bytes)));
            Loaded(true);
            return true;
        }
        if (!contents.IsAbsent()) SaveFile::MoveAside(backPath, SaveFile::AsideReason(contents));
        data = InitialData();
        doSave_ = false;
        return Save();
    }

    // Drops the loaded record and the mark; the next access loads again.
    virtual void Clear() {
        data = nullptr;
        doSave_ = false;
    }
    // Deletes the main file and the backup; with doClear also Clear.
    virtual void Delete(bool doClear) {
        SaveFile::Remove(path());
        SaveFile::Remove(backupPath());
        mainAsideReason_.clear();
        if (doClear) Clear();
    }

    // The file bytes of a root record; nothing when it cannot be written.
    static Bytes Serialize(const std::shared_ptr<IBase>& root) {
        if (!root) return std::nullopt;
        try {
            return Save::SaveCodec::Serialize<IBase>(root);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    // The current root record of file bytes, or null for anything unreadable.
    static std::shared_ptr<TData> Deserialise(std::span<const std::uint8_t> bytes) {
        try {
            return SaveHelper::CheckDataVersion<TData>(
                Save::SaveCodec::Deserialize<IBase>(bytes, Save::SaveCodec::MaxSavePayload));
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    // Reads the file into contents (absent, unreadable or read) and its
    // record into data; true when a record came out.
    bool TryLoad(const std::string& loadPath, engine::FileContents& contents) {
        contents = SaveFile::Read(loadPath);
        data = contents.IsRead() ? Deserialise(contents.bytes) : nullptr;
        return data != nullptr;
    }
    // The same with the bytes alone: nothing when the file was not read.
    bool TryLoad(const std::string& loadPath, Bytes& bytes) {
        engine::FileContents contents;
        const bool loaded = TryLoad(loadPath, contents);
        bytes = contents.IsRead() ? Bytes(std::move(contents.bytes)) : std::nullopt;
        return loaded;
    }

    static bool SaveBytes(const std::string& filePath, const Bytes& bytes) {
        return bytes && SaveFile::Write(filePath, *bytes);
    }
    bool SaveBytes(const Bytes& bytes) const { return SaveBytes(path(), bytes); }
    bool SaveBackup(const Bytes& bytes) const { return SaveBytes(backupPath(), bytes); }
    // The whole file; nothing for an empty path, a missing file or one that
    // cannot be read.
    static Bytes LoadBytes(const std::string& filePath) {
        auto contents = SaveFile::Read(filePath);
        return contents.IsRead() ? Bytes(std::move(contents.bytes)) : std::nullopt;
    }
    Bytes LoadBytes() const { return LoadBytes(path()); }
    bool CopyToBackup() const { return SaveBackup(LoadBytes()); }

    // A self-test of the encoding two frames from now; it touches neither the
    // files nor the loaded record.
    void TestSerialize() { TestSerializeFlow(cancelToken()).Forget(); }

    engine::CancellationToken cancelToken() {
        if (!cancelSource) {
            cancelSource.emplace();
            token = cancelSource->Token();
        }
        return token;
    }
    void TaskCancel() {
        if (!cancelSource) return;
        auto source = std::move(*cancelSource);
        cancelSource.reset();
        source.Cancel();
    }

protected:
    virtual std::shared_ptr<TData> InitialData() = 0;
    // After a record was read from the main file or, when that failed, from
    // the backup: a store may mend what its file lacks.
    virtual void Loaded(bool /*fromBackup*/) {}

    void Start() override { AutoSave(cancelToken()).Forget(); }

    void OnDestroy() override {
        if (this->enabled() && doSave_) Save();
        TaskCancel();
        Singleton<TManager>::OnDestroy();
    }

    void OnApplicationPause(bool paused) override {
        if (paused && this->enabled() && doSave_) Save();
    }

    // Sets the dirty mark when asked to; never clears it.
    void ApplySave(bool requested) {
        if (requested) doSave_ = true;
    }

    std::shared_ptr<TData> data;

private:
    // A failed autosave is tried again after these seconds of unscaled time,
    // doubling up to the cap, so a full disk is not hammered every frame.
    static constexpr double FirstRetrySeconds = 1.0;
    static constexpr double MaxRetrySeconds = 60.0;

    engine::Task<void> AutoSave(engine::CancellationToken cancel) {
        double retrySeconds = FirstRetrySeconds;
        while (true) {
            engine::PhaseAwaiter wait(
                engine::FramePhase::EndOfFrame, [this] { return this->enabled() && doSave_; }, cancel);
            co_await wait;
            if (Save()) {
                retrySeconds = FirstRetrySeconds;
                continue;
            }
            // The mark stays set; the next try comes after the pause.
            co_await engine::Delay(retrySeconds, engine::DelayType::Unscaled, engine::FramePhase::EndOfFrame, cancel);
            retrySeconds = std::min(retrySeconds * 2, MaxRetrySeconds);
        }
    }

    // Moves an unusable main file aside; while it will not move, the reason
    // is kept and nothing is written over it.
    void SetMainAside(const std::string& reason) {
        mainAsideReason_ = SaveFile::MoveAside(path(), reason) ? std::string() : reason;
    }
    bool KeepMainAside() {
        if (!mainAsideReason_.empty()) SetMainAside(mainAsideReason_);
        return mainAsideReason_.empty();
    }

    engine::Task<void> TestSerializeFlow(engine::CancellationToken cancel) {
        co_await engine::DelayFrame(2, engine::FramePhase::Update, cancel);
        const Bytes bytes = LoadBytes();
        const auto record = bytes ? Deserialise(*bytes) : InitialData();
        if (record) Serialize(record);
    }

    bool doSave_ = false;
    std::string mainAsideReason_;
    std::optional<engine::CancellationTokenSource> cancelSource;
    engine::CancellationToken token;
};

}  // namespace LocalApplication
