/*
 * Pins down the edge behaviour of the JSON, formatting and UTF-8 helpers. Most cases feed them
 * missing, mistyped or broken input and expect a neutral value, a shortened text or the input
 * copied through, not an error. The tests share no state, so each can be read and changed alone.
 */
#include "base/Format.h"
#include "base/Json.h"
#include "base/Utf8.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

TEST(JsonReading, WhatIsMissingOrMistypedReadsAsNothing) {
    const JsonView reply = parseJson(R"({"text": "7", "real": 2.9, "huge": 1e30, "flag": true, "list": [1, "x", 3]})");
    EXPECT_EQ(reply["text"].asInt(), 0);
    EXPECT_EQ(reply["real"].asInt(), 2);
    // 1e30 does not fit an int, so the reading stops at the largest int; a plain cast of such a
    // double would be undefined.
    EXPECT_EQ(reply["huge"].asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(reply["flag"].asInt(), 1);
    EXPECT_TRUE(reply["real"].asBool());
    EXPECT_EQ(reply["list"].asString(), "");
    // An element that is no number still takes its place as 0, so the elements after it keep their
    // positions.
    EXPECT_THAT(reply["list"].asInts(), ElementsAre(1, 0, 3));
    EXPECT_THAT(reply.asInts(), ElementsAre());
    for (const JsonView& absent : {reply["list"][3], reply["list"][-1], reply["list"]["a"], reply[0], reply["a"]["b"]})
        EXPECT_FALSE(absent.exists());
}

TEST(JsonReading, BadTextGivesNoValue) {
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("{} x"), std::string(5000, '[')})
        EXPECT_FALSE(parseJson(text).exists()) << text.substr(0, 9);
}

TEST(JsonReading, AViewKeepsItsDocumentAlive) {
    // The view returned by parseJson is a temporary, gone by the next line, so inner has to own a
    // share of the document.
    const JsonView inner = parseJson(R"({"data": {"name": "a name too long to be stored in place"}})")["data"];
    EXPECT_EQ(inner["name"].asString(), "a name too long to be stored in place");
}

TEST(JsonWriting, IsCompactAndEndsInANewline) {
    EXPECT_EQ(writeJson(jsonObject({{"a", jsonArray({1, "火"})}, {"b", jsonArray()}})),
              "{\"a\":[1,\"火\"],\"b\":[]}\n");
}

TEST(Formatting, FollowsPrintf) {
    EXPECT_EQ(formatText("%02d:%02ld %s 100%%", 1, 5L, "left"), "01:05 left 100%");
    EXPECT_EQ(formatText("%0.2f %s", 37.5F, std::string("%")), "37.50 %");
    // The blank flag and characters, which leave the arguments after them in their places.
    const std::pair<std::string, std::string> cases[] = {
        {formatText("% d|% d|%- 4d|", 5, -5, 7), " 5|-5| 7  |"},
        {formatText("%c%c, %3c %d", 72, 'i', 'x', 2), "Hi,   x 2"},
        {formatText("%c%c", "火水", 65.7), "火A"},
        {formatText("20% damage", 3), "20 3amage"},
    };
    // In "20% damage" the blank is read as a flag and the d as the conversion, so "% d" turns 3
    // into " 3" and "amage" is left over.
    for (const auto& [formatted, expected] : cases)
        EXPECT_EQ(formatted, expected);
}

TEST(Formatting, SurvivesAnyFormat) {
    EXPECT_EQ(formatText("%s and %d", 7, "eight"), "7 and eight");
    EXPECT_EQ(formatText("%d, %.1f", 2.9, 3), "2, 3.0");
    EXPECT_EQ(formatText("%d%s%d!", 1), "1!");
    EXPECT_EQ(formatText("20%% damage, %n %*d %", 1), "20% damage, %n %*d %");
    EXPECT_EQ(formatText("%999999999d", 1), "%999999999d");
    EXPECT_EQ(formatText("%s", "%s%n"), "%s%n");
}

TEST(Formatting, CutsALongTextBetweenCharacters) {
    EXPECT_EQ(formatText("%s", std::string(2000, 'a')).size(), 999U);
    // 997 bytes and the three of 火 make 1000, one more than the 999 that fit, so the whole
    // character is dropped.
    EXPECT_EQ(formatText("%s火", std::string(997, 'a')), std::string(997, 'a'));
}

TEST(Utf8, CountsCutsAndRepairs) {
    EXPECT_EQ(utf8::length("aé火😀"), 4U);
    EXPECT_EQ(utf8::cutToBytes("aé火", 5), "aé");
    EXPECT_EQ(utf8::cutToLength("火水木", 2), "火水");
    // A lone continuation, an overlong form, a surrogate, a code beyond Unicode, and a character cut short.
    EXPECT_EQ(utf8::makeValid("\x80|\xC0\xAF|\xED\xA0\x80|\xF4\x90\x80\x80|é\xE7\x81"), "?|??|???|???\?|é??");
}
