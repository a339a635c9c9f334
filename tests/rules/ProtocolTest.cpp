/*
 * Pins down the bytes of the game frames, the chat messages and the update manifests. Encoders are
 * compared with literal bytes, and readers get the same bytes back, whole, cut short or with
 * lengths that cannot be true. Both stream readers work alike: feed() adds bytes, next() gives a
 * finished message or nothing, and failed() tells that the stream has been given up.
 */
#include "base/ChatProtocol.h"
#include "base/GameFrame.h"
#include "base/UpdateManifest.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// The key and the block of FIPS-197, appendix B.
const kx::AES kCipher("\x2b\x7e\x15\x16\x28\xae\xd2\xa6\xab\xf7\x15\x88\x09\xcf\x4f\x3c");
const std::string kPlain = "\x32\x43\xf6\xa8\x88\x5a\x30\x8d\x31\x31\x98\xa2\xe0\x37\x07\x34";
const std::string kEnciphered = "\x39\x25\x84\x1d\x02\xdc\x09\xfb\xdc\x11\x85\x97\x19\x6a\x0b\x32";
const std::string kHead = "\x4e\x25\x26\x30\x09\0\0\0\0"s;
// After the head come the length and the command, both with the high byte first. The length counts
// the command and the text: 4 + 16 + 4 is 24, or 0x18. The command 0x22b8 is 8888, and the last 4
// bytes are too few for a cipher block and stay plain.
const std::string kFrame = kHead + "\0\0\0\x18\0\0\x22\xb8"s + kEnciphered + "tail";

// Chat numbers have the low byte first. The leading 0x29, 41, counts the whole message with its
// own two bytes: 36 up to the two text lengths, then the 5 letters.
const std::string kServiceText = "\x29\0\x7c\x1b"s + "\x05\0\0\0"s + "\0\0\0\0"s + "\x02\0\0\0"s + "\x01\x01\0\0"s +
                                 std::string(12, '\0') + "\x02\0\x03\0"s + "GMhey";

} // namespace

TEST(GameFrames, AreWrittenAndReadByteForByte) {
    EXPECT_EQ(encodeFrame(kCipher, 8888, kPlain + "tail"), kFrame);

    GameFrameReader reader(kCipher);
    std::vector<std::string> texts;
    // Fed byte by byte, so a frame may be split anywhere. Length 4 is a command without text, and
    // the zero bytes that pad "{}" are cut off.
    for (const char byte : kFrame + kHead + "\0\0\0\x04\0\0\x22\xb8"s + kHead + "\0\0\0\x08\0\0\x22\xb8{}\0\0"s) {
        reader.feed({&byte, 1});
        if (const auto frame = reader.next()) {
            EXPECT_EQ(frame->command, 8888);
            texts.push_back(frame->text);
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{kPlain + "tail", "", "{}"}));
}

TEST(GameFrames, TheLongestPassesWholeAndAnImpossibleLengthEndsTheStream) {
    // With the 4 bytes of the command this makes 102387, or 0x18ff3, the largest length accepted.
    // The refused lengths below are 3, too short for a command, and 0x18ff4, one too many.
    const std::string longest(102383, 'x');
    GameFrameReader reader(kCipher);
    reader.feed(encodeFrame(kCipher, 1, longest).value());
    EXPECT_EQ(reader.next().value().text, longest);
    EXPECT_FALSE(encodeFrame(kCipher, 1, longest + 'x'));

    for (const std::string& length : {"\0\0\0\x03"s, "\0\x01\x8f\xf4"s, "\xff\xff\xff\xff"s}) {
        GameFrameReader broken(kCipher);
        broken.feed(kHead + length + "\0\0\0\x01"s + kFrame);
        EXPECT_FALSE(broken.next());
        EXPECT_TRUE(broken.failed());
    }
}

TEST(GameFrames, OnlyAReaderThatIsToldToChecksTheMagic) {
    for (const auto magic : {GameFrameReader::Magic::Ignored, GameFrameReader::Magic::Required}) {
        GameFrameReader reader(kCipher, magic);
        // Spoils the first byte and nothing else.
        reader.feed('?' + kFrame.substr(1));
        EXPECT_EQ(reader.next().has_value(), magic == GameFrameReader::Magic::Ignored);
    }
}

TEST(ChatMessages, AreWrittenAndReadByteForByte) {
    const std::vector<std::pair<chat::Packet, std::string>> cases = {
        {chat::Login{258, "Bo"}, "\x2c\0\x79\x1b\x1b\0\0\0\x02\x01\0\0"s + "Bo" + std::string(30, '\0')},
        {chat::PlayerText{2, "hi"}, "\x10\0\x82\x1b\x01\0\0\0\x02\0\0\0\x02\0hi"s},
        {chat::Delete{5}, "\x08\0\x86\x1b\x05\0\0\0"s},
        {chat::ServiceText{5, 2, 257, "GM", "hey"}, kServiceText},
        {chat::HistoryLoaded{}, "\x04\0\x7e\x1b"s},
        {chat::AccountList{{{2, true, "GM"}}}, "\x2e\0\x8c\x1b\x01\0\x02\0\0\0\x01\0\0\0GM"s + std::string(30, '\0')},
        {chat::OnlineStatus{2, true}, "\x0c\0\x8e\x1b\x02\0\0\0\x01\0\0\0"s},
    };
    for (const auto& [packet, bytes] : cases) {
        EXPECT_EQ(chat::encode(packet), bytes) << chat::typeOf(packet);
        // Checks the decoder by encoding its result again, which must give the same bytes.
        EXPECT_EQ(chat::encode(chat::decode(bytes).value()), bytes) << chat::typeOf(packet);
    }
}

TEST(ChatMessages, LengthsThatDisagreeAreHarmless) {
    // One byte short, the two texts no longer fit and are both left empty, but the fixed fields
    // before them are kept.
    const auto cut = std::get<chat::ServiceText>(chat::decode(kServiceText.substr(0, 40)).value());
    EXPECT_EQ(cut.messageId, 5);
    EXPECT_EQ(cut.name + cut.text, "");
    // Claims 65535 accounts but carries 4 bytes, too few for one.
    const auto list = chat::decode("\x0a\0\x8c\x1b\xff\xff\x02\0\0\0"s);
    EXPECT_TRUE(std::get<chat::AccountList>(list.value()).accounts.empty());

    chat::Reader reader;
    reader.feed("\x06\0\x7c\x1b\x05\0"s + "\x04\0\x01\0"s + kServiceText); // too short, then of an unknown type
    EXPECT_EQ(std::get<chat::ServiceText>(reader.next().value()).text, "hey");

    // A length of 3 is shorter than the 4 byte header, and 0x3001 is 12289. Either one ends the
    // stream, although a good message follows.
    for (const std::string& header : {"\x03\0\x7e\x1b"s, "\x01\x30\x7e\x1b"s}) {
        chat::Reader broken;
        broken.feed(header + kServiceText);
        EXPECT_FALSE(broken.next());
        EXPECT_TRUE(broken.failed());
    }
}

TEST(Manifests, KeepTheirControlKeysApartFromTheFiles) {
    const auto entries = readPropertyList(R"(<?xml version="1.0"?><!DOCTYPE plist><plist version="1.0"><dict>
        <key>ClientVer</key><string>1.6</string> <key>DownURL</key><string>http://site/?a&amp;b</string>
        <key>client_update_url_ios</key><string/> <key>Default/a.png</key><string>00ff</string></dict></plist>)");
    const auto manifest = UpdateManifest::fromPropertyList(entries.value());
    EXPECT_EQ(manifest.clientVersion, 1.6);
    EXPECT_EQ(manifest.downUrl, "http://site/?a&b");
    // The three control keys are taken out, and what remains is the list of files.
    EXPECT_EQ(manifest.files, (PropertyList{{"Default/a.png", "00ff"}}));
    EXPECT_EQ(readPropertyList(writePropertyList(*entries)), entries);

    for (const char* bad : {"", "<plist><dict>", "<html>Sign in to this network</html>"}) {
        int error = 0;
        EXPECT_FALSE(readPropertyList(bad, &error)) << bad;
        EXPECT_NE(error, 0);
    }
}

TEST(Manifests, NamesMayNotLeaveTheirFolder) {
    for (const char* name : {"Default/json/level.json", "sounds/boom..ogg", "a/..b/c", "a/b../c"})
        EXPECT_TRUE(isSafeResourceName(name)) << name;
    // Two dots are refused as a whole part of the path, while "boom..ogg" passes. Backslashes and
    // zero bytes are refused too; the s suffix keeps the zero inside the name.
    for (const std::string& name : {""s, "/etc/passwd"s, "a/../../b"s, ".."s, "../a"s, "a/.."s, "a\\b"s, "a\0b"s})
        EXPECT_FALSE(isSafeResourceName(name)) << name;
}
