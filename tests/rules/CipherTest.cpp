/*
 * Holds the AES and MD5 classes to published test vectors and to their behaviour on odd lengths,
 * changed keys and missing files.
 */
#include "base/AES.h"
#include "base/MD5.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(Cipher, MatchesFips197OnEveryWholeBlockAndLeavesTheTail) {
    // The s suffix keeps the zero byte in front; a plain literal would give an empty string.
    const kx::AES aes("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f"s);
    const auto plain = "\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff"s;
    const auto cipher = "\x69\xc4\xe0\xd8\x6a\x7b\x04\x30\xd8\xcd\xb7\x80\x70\xb4\xc5\x5a"s;

    // Equal blocks encipher alike, and what is left after the last 16 bytes passes unchanged, even
    // a whole text of 15.
    EXPECT_EQ(aes.DataEncode(plain + plain + "tail"), cipher + cipher + "tail");
    EXPECT_EQ(aes.DataDecode(cipher + cipher + "tail"), plain + plain + "tail");
    EXPECT_EQ(aes.DataEncode("fifteen letters"), "fifteen letters");
    EXPECT_EQ(aes.DataEncode(""), "");
}

TEST(Cipher, TheSharedOneFollowsItsKey) {
    const std::string block(16, 'x');
    const auto first = kx::AES::GetInstance("0123456789abcdef")->DataEncode(block);
    // Asking with another key must change the result.
    EXPECT_NE(kx::AES::GetInstance("fedcba9876543210")->DataEncode(block), first);
    EXPECT_THROW(kx::AES("short"), std::invalid_argument);
}

TEST(Digest, MatchesRfc1321) {
    EXPECT_EQ(MD5::GetInstance()->DataEncode("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5::GetInstance()->GetMD5("no such file"), "");
}
