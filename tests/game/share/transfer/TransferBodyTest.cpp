/*
 * Turns a set of save files into one encrypted text and back, and checks what is refused on the
 * way. Outgoing bytes pass through WritePlain, compression, hash, AES and unpadded Base64; Restore
 * undoes these steps and fills backupFiles and backupBytes, which SaveFiles then applies to the
 * disk. The two lists run in parallel, but contents may be fewer than names when a body was cut
 * short. Restore refuses damaged bytes, while CanSave and SaveFiles refuse unlisted names and
 * rejected contents.
 */
#include "game/share/transfer/TransferBody.h"

#include <gtest/gtest.h>

#include "engine/codec/Md5.h"
#include "game/share/transfer/AesCrypt.h"
#include "game/share/transfer/Util.h"
#include "game/share/transfer/TransferFixture.h"

namespace LocalApplication::NCMBVK::DataTransfer {
namespace {

using testing_support::Bytes;
using testing_support::BytesOf;
using testing_support::ReadAll;
using testing_support::WriteAll;

class TransferBodyTest : public testing_support::TransferFixture {
protected:
    TransferBody Listed(std::initializer_list<std::string> names) {
        TransferBody body;
        const std::vector<std::string> list(names);
        body.SetFiles(list);
        return body;
    }

    // Packs names and contents the way a writer of any kind could.
    static Bytes Encode(const Bytes& plain) {
        // The layers go on in this order because Restore takes them off in reverse. With the outer
        // layers intact, Restore reaches the plain layout, so a test can hand it any names and
        // contents. Encryption uses the keys set by the fixture.
        const auto compressed = Util::convertByteCompress(plain);
        return AesCrypt::Encrypt(Util::EncodeHashByets(*compressed)).value();
    }
};

TEST_F(TransferBodyTest, MissingFileEncodesMinusOneAndIsDeletedOnRestore) {
    TransferBody body = Listed({"savedata.dat"});
    body.LoadFiles(DataFolder().string());
    ASSERT_EQ(body.backupBytes.size(), 1u);
    EXPECT_FALSE(body.backupBytes[0]);
    // Numbers take four bytes, lowest byte first: one file, a name length of 12 (0x0c), the twelve
    // characters, then a content length of -1, four 0xff bytes, which marks a missing file.
    const Bytes expected = {0x01, 0, 0, 0, 0x0c, 0, 0, 0, 's', 'a', 'v', 'e', 'd', 'a', 't', 'a',
                            '.',  'd', 'a', 't', 0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(TransferBody::WritePlain(body.backupFiles, body.backupBytes), expected);

    const auto text = body.CreateBodyAll();
    ASSERT_TRUE(text);
    // The file appears after the body was made, so its removal below comes from the restored -1
    // entry.
    WriteAll(DataFolder() / "savedata.dat", BytesOf("old"));
    TransferBody target = Listed({"savedata.dat"});
    ASSERT_TRUE(target.Restore(std::string_view(*text)));
    ASSERT_TRUE(target.SaveFiles(DataFolder().string()));
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "savedata.dat"));
}

// A content length of 0 and one of -1 must stay apart, since the first restores an empty file and
// the second deletes one. CreateBodyAll is called without LoadFiles here, so it reads the files
// itself.
TEST_F(TransferBodyTest, ContentsRoundTripEmptyStaysEmptyNotMissing) {
    WriteAll(DataFolder() / "a.dat", BytesOf("hello"));
    WriteAll(DataFolder() / "empty.dat", {});
    TransferBody body = Listed({"a.dat", "empty.dat", "none.dat"});
    const auto text = body.CreateBodyAll();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find_first_of("+/="), std::string::npos);

    TransferBody target = Listed({"a.dat", "empty.dat", "none.dat"});
    ASSERT_TRUE(target.Restore(std::string_view(*text)));
    ASSERT_EQ(target.backupBytes.size(), 3u);
    EXPECT_EQ(target.backupBytes[0], BytesOf("hello"));
    ASSERT_TRUE(target.backupBytes[1]);
    EXPECT_TRUE(target.backupBytes[1]->empty());
    EXPECT_FALSE(target.backupBytes[2]);
}

TEST_F(TransferBodyTest, AnyChangedByteFailsTheRestore) {
    WriteAll(DataFolder() / "savedata.dat", Bytes(300, 7));
    TransferBody body = Listed({"savedata.dat"});
    body.LoadFiles(DataFolder().string());
    const Bytes encoded = body.CreateBody().value();
    // A step of 5 shares no factor with the 16-byte AES block, so the changed byte moves through
    // the positions within a block: 0, 5, 10, 15, then 4 in the next one.
    for (std::size_t i = 0; i < encoded.size(); i += 5) {
        Bytes tampered = encoded;
        tampered[i] ^= 0x01;
        TransferBody target = Listed({"savedata.dat"});
        EXPECT_FALSE(target.Restore(std::span<const std::uint8_t>(tampered))) << "byte " << i;
        EXPECT_TRUE(target.backupFiles.empty());
    }
    TransferBody target = Listed({"savedata.dat"});
    EXPECT_FALSE(target.Restore(std::span<const std::uint8_t>(encoded).first(encoded.size() - 1)));
}

TEST_F(TransferBodyTest, Base64WithoutPaddingAndItsBadLengths) {
    // The 16 bits split into 111110, 111111 and 1111 filled up with two zeros, which are 62, 63
    // and 60, hence '-', '_' and '8'. Standard Base64 would give "+/8=".
    const Bytes bytes = {0xfb, 0xff};
    EXPECT_EQ(Util::ConvertBytesToBase64String(bytes), "-_8");
    EXPECT_EQ(Util::ConvertBase64StringToBytes("-_8"), bytes);
    // Five characters leave one over after a group of four, and its 6 bits cannot fill a byte, so
    // the length itself is invalid. The next text has a valid length but a character outside the
    // alphabet.
    EXPECT_EQ(Util::ConvertBase64StringToBytes("AAAAA"), std::nullopt);
    EXPECT_EQ(Util::ConvertBase64StringToBytes("AA*A"), std::nullopt);
}

TEST_F(TransferBodyTest, PlainLayoutLimits) {
    // The cast to unsigned comes before the shift, so a negative value gives its two's complement
    // bytes: -2 becomes fe ff ff ff.
    const auto int32 = [](Bytes& out, std::int32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    };
    // The stated length and the number of name bytes are separate so that they can disagree:
    // oneName(1, 9, 3) promises nine bytes and supplies three.
    const auto oneName = [&](std::int32_t count, std::int32_t nameLength, std::size_t nameBytes) {
        Bytes out;
        int32(out, count);
        int32(out, nameLength);
        out.insert(out.end(), nameBytes, 'a');
        return out;
    };
    struct Case {
        const char* what;
        Bytes plain;
        bool readable;
    };
    Bytes seventeen;
    int32(seventeen, 17);
    for (int i = 0; i < 17; ++i) {
        int32(seventeen, 1);
        seventeen.push_back('a');
    }
    Bytes hugeContent = oneName(1, 1, 1);
    // No content bytes follow this length, yet the body is refused for the number alone. The next
    // one promises ten bytes and supplies one, which counts as cut short and stays readable.
    int32(hugeContent, 16 * 1024 * 1024 + 1);
    Bytes shortContent = oneName(1, 1, 1);
    int32(shortContent, 10);
    shortContent.push_back('x');
    const Case cases[] = {
        {"empty", {}, false},
        {"negative count", oneName(-1, 1, 1), false},
        {"seventeen files", seventeen, false},
        {"count beyond data", oneName(3, 1, 1), false},
        {"negative name length", oneName(1, -2, 0), false},
        {"name of 256 bytes", oneName(1, 256, 256), false},
        {"name beyond data", oneName(1, 9, 3), false},
        {"content above 16 MiB", hugeContent, false},
        {"name of 255 bytes, no content", oneName(1, 255, 255), true},
        {"content cut short", shortContent, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        std::vector<std::optional<Bytes>> contents;
        EXPECT_EQ(TransferBody::ReadPlain(c.plain, names, contents), c.readable) << c.what;
        // Readable means that the names came through whole. A content that is absent or incomplete
        // is left out instead of being stored in part.
        if (c.readable) EXPECT_TRUE(contents.empty()) << c.what;
    }

    // A plain body above 32 MiB does not inflate, whatever it says.
    Bytes big;
    int32(big, 0);
    big.resize(32u * 1024u * 1024u + 16, 0);
    TransferBody target = Listed({"savedata.dat"});
    EXPECT_FALSE(target.Restore(std::span<const std::uint8_t>(Encode(big))));
}

TEST_F(TransferBodyTest, NamesOutsideTheListWriteAndDeleteNothing) {
    const Bytes original = BytesOf("kept");
    for (const std::string name : {"/tmp/savedata.dat", "../savedata.dat", "sub/savedata.dat", "sub\\savedata.dat",
                                   "other.dat", "", ".", ".."}) {
        WriteAll(DataFolder() / "savedata.dat", original);
        // The allowed name comes first and asks for a deletion. If SaveFiles handled entries one
        // by one, savedata.dat would be gone before the second name was refused, so the names must
        // be checked before the first change.
        const std::vector<std::string> names = {"savedata.dat", name};
        const std::vector<std::optional<Bytes>> contents = {std::nullopt, BytesOf("evil")};
        TransferBody target = Listed({"savedata.dat"});
        ASSERT_TRUE(target.Restore(std::span<const std::uint8_t>(Encode(TransferBody::WritePlain(names, contents)))))
            << name;
        EXPECT_FALSE(target.CanSave()) << name;
        EXPECT_FALSE(target.SaveFiles(DataFolder().string())) << name;
        EXPECT_EQ(ReadAll(DataFolder() / "savedata.dat"), original) << name;
        EXPECT_FALSE(std::filesystem::exists(DataFolder() / "other.dat"));
    }
}

TEST_F(TransferBodyTest, ContentCheckAndNamesLeftWithoutContent) {
    WriteAll(DataFolder() / "savedata.dat", BytesOf("kept"));
    WriteAll(DataFolder() / "b.dat", BytesOf("kept too"));
    TransferBody target = Listed({"savedata.dat", "b.dat"});
    target.SetContentCheck([](std::string_view name, std::span<const std::uint8_t> bytes) {
        return name != "savedata.dat" || std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()) == "good";
    });
    const std::vector<std::string> names = {"savedata.dat", "b.dat"};

    const std::vector<std::optional<Bytes>> bad = {BytesOf("bad")};
    ASSERT_TRUE(target.Restore(std::span<const std::uint8_t>(Encode(TransferBody::WritePlain(names, bad)))));
    EXPECT_FALSE(target.SaveFiles(DataFolder().string()));
    EXPECT_EQ(ReadAll(DataFolder() / "savedata.dat"), BytesOf("kept"));

    // The writer stopped after the first content: the second name is left alone.
    Bytes plain = TransferBody::WritePlain(names, std::vector<std::optional<Bytes>>{BytesOf("good"), std::nullopt});
    // The last four bytes are the -1 of b.dat. Without them the order to delete that file is gone,
    // and backupBytes holds one entry for two names.
    plain.resize(plain.size() - 4);
    ASSERT_TRUE(target.Restore(std::span<const std::uint8_t>(Encode(plain))));
    ASSERT_EQ(target.backupBytes.size(), 1u);
    EXPECT_TRUE(target.SaveFiles(DataFolder().string()));
    EXPECT_EQ(ReadAll(DataFolder() / "savedata.dat"), BytesOf("good"));
    EXPECT_EQ(ReadAll(DataFolder() / "b.dat"), BytesOf("kept too"));
}

TEST_F(TransferBodyTest, MissingKeyMaterialMakesNoBody) {
    NCMBSecretConst::Set(NCMBSecretConst::Values{"", "", "", ""});
    TransferBody body = Listed({"savedata.dat"});
    EXPECT_EQ(body.CreateBodyAll(), std::nullopt);
    EXPECT_FALSE(body.Restore(std::string_view("AAAAAAAAAAAAAAAAAAAAAA")));
}

// Masking is an exclusive or of each byte with one key, so the same step hides and reveals. 'A' is
// 0x41 and becomes 0x40, '@', with key 0x01. In the JSON below, 96 with key 3 gives 99, 'c'.
TEST(NCMBSecretConstTest, MaskedTextsAndTheBuiltInAsset) {
    EXPECT_EQ(SecretString::Mask("key", 0x5a).Text(), "key");
    EXPECT_EQ(SecretString::Mask("A", 0x01).data, Bytes{'@'});
    const std::string json = R"({"initialAesIV": {"key": 1, "data": [64]}, "initialAesKey": {"key": 0, "data": [66]},
        "initialNCMBApplicationKey": {"key": 2, "data": []}, "initialNCMBClientKeyKey": {"key": 3, "data": [96]}})";
    const auto values = NCMBSecretConst::Parse(BytesOf(json));
    ASSERT_TRUE(values);
    EXPECT_EQ(values->initialAesIV, "A");
    EXPECT_EQ(values->initialAesKey, "B");
    EXPECT_EQ(values->initialNCMBClientKeyKey, "c");
    EXPECT_FALSE(NCMBSecretConst::Parse(BytesOf(R"({"initialAesIV": {"key": 300, "data": []}})")));

    // Our own asset gives usable keys.
    NCMBSecretConst::Set(std::nullopt);
    const auto aes = AesCrypt::CreateAesWithKey();
    ASSERT_TRUE(aes);
    EXPECT_TRUE(aes->IsValid());
    EXPECT_FALSE(NCMBSecretConst::InitialNCMBApplicationKey().empty());
}

}  // namespace
}  // namespace LocalApplication::NCMBVK::DataTransfer
