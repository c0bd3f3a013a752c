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
// when the app is paused.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/PhaseAwaiter.h"
#include "engine/async/Task.h"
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
    // or nothing could be written (the mark then stays set).
    bool Save() {
        if (!data) return false;
        if (!SaveBytes(Serialize(data))) return false;
        doSave_ = false;
        return true;
    }

    // Loads the main file, else the backup, else a new record (written at
    // once). When neither file can be read, whatever is there is moved aside
    // first. Does nothing and gives false when a record is loaded and
    // forceLoad is false.
    bool Load(bool forceLoad) {
        if (data && !forceLoad) return false;
        Bytes bytes;
        if (TryLoad(path(), bytes)) {
            SaveBackup(bytes);
            return true;
        }
        const bool mainPresent = bytes.has_value();
        if (TryLoad(backupPath(), bytes)) {
            SaveBytes(bytes);
            return true;
        }
        if (mainPresent || bytes.has_value()) {
            SaveFile::MoveAside(path());
            SaveFile::MoveAside(backupPath());
        }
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

    // Reads the file into bytes (nothing when absent) and its record into
    // data; true when a record came out.
    bool TryLoad(const std::string& loadPath, Bytes& bytes) {
        bytes = LoadBytes(loadPath);
        data = bytes ? Deserialise(*bytes) : nullptr;
        return data != nullptr;
    }

    static bool SaveBytes(const std::string& filePath, const Bytes& bytes) {
        return bytes && SaveFile::WriteAtomic(filePath, *bytes);
    }
    bool SaveBytes(const Bytes& bytes) const { return SaveBytes(path(), bytes); }
    bool SaveBackup(const Bytes& bytes) const { return SaveBytes(backupPath(), bytes); }
    static Bytes LoadBytes(const std::string& filePath) { return SaveFile::Read(filePath); }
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
    engine::Task<void> AutoSave(engine::CancellationToken cancel) {
        while (true) {
            engine::PhaseAwaiter wait(
                engine::FramePhase::EndOfFrame, [this] { return this->enabled() && doSave_; }, cancel);
            co_await wait;
            // A failed write keeps the mark, so the next frame tries again.
            Save();
        }
    }

    engine::Task<void> TestSerializeFlow(engine::CancellationToken cancel) {
        co_await engine::DelayFrame(2, engine::FramePhase::Update, cancel);
        const Bytes bytes = LoadBytes();
        const auto record = bytes ? Deserialise(*bytes) : InitialData();
        if (record) Serialize(record);
    }

    bool doSave_ = false;
    std::optional<engine::CancellationTokenSource> cancelSource;
    engine::CancellationToken token;
};

}  // namespace LocalApplication
