/*
 * Supplies transfer tests with fixed keys, byte-exact file helpers and a fixture that points the
 * process-wide data path, default root and keys at a temporary folder. Because those settings are
 * static, each test sets them in SetUp and TearDown puts them back.
 */
#pragma once
// A headless world with a fresh data folder and the tests' own transfer keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Paths.h"
#include "game/share/transfer/FilePathUtil.h"
#include "game/share/transfer/NCMBSecretConst.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

namespace LocalApplication::NCMBVK::testing_support {

using Bytes = std::vector<std::uint8_t>;

inline NCMBSecretConst::Values TestKeys() {
    return {"EBESExQVFhcYGRobHB0eHw==", "AAECAwQFBgcICQoLDA0ODw==", "test-application-key", "test-client-key"};
}

// A file that does not exist reads as empty, so absence has to be tested with exists.
inline Bytes ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::filesystem::path& file, const Bytes& bytes) {
    // An ofstream does not create folders, so the parent must exist before the file is opened.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

class TransferFixture : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        engine::Paths::SetPersistentDataPath(folder.Path() / "data");
        DataTransfer::FilePathUtil::SetDefaultRoot("");
        NCMBSecretConst::Set(TestKeys());
    }
    void TearDown() override {
        // The world goes down first, while its objects can still use the test's keys and paths.
        HeadlessWorld::TearDown();
        NCMBSecretConst::Set(std::nullopt);
        DataTransfer::FilePathUtil::SetDefaultRoot("");
        engine::Paths::SetPersistentDataPath({});
    }

    std::filesystem::path DataFolder() const { return engine::Paths::PersistentDataPath(); }

    testsupport::TempFolder folder;
};

}  // namespace LocalApplication::NCMBVK::testing_support
