/*
 * Checks that the JSON reader gives the same values as jsoncpp and refuses the same texts,
 * oddities included. Tables of Case spell out the expected values; expectCases runs them through
 * read with the default options and with kStrict, then has jsonDisagreement compare the reader
 * with jsoncpp, where an empty answer means that they agree. Separate tests cover text after the
 * value, nesting, texts cut out of longer ones, and error messages. The last test repeats the
 * comparison over the game's own files and damaged copies of them.
 */
#include "engine/storage/JsonReader.h"

#include "base/FileIo.h"
#include "config/PackReader.h"
#include "tests/support/Folders.h"
#include "tests/support/JsonAgreement.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <limits>

using namespace std::string_literals;
using eng::json::read;
using eng::json::ReadOptions;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

/// How the game reads replies and tables.
constexpr ReadOptions kStrict{.maxDepth = 64, .textMayFollow = false};

// The expected value holds for both settings, so a text with more than blanks or comments after
// its value does not belong in these tables, because the two settings treat it differently.
struct Case {
    std::string text;
    /// Nothing for a text that is refused.
    std::optional<Json::Value> value;
};

// The cast names the exact constructor: std::uint64_t and Json::UInt64 can be different types of
// the same width, which would make the call ambiguous.
Json::Value uint64(std::uint64_t value) {
    return Json::Value(static_cast<Json::UInt64>(value));
}

Json::Value int64(std::int64_t value) {
    return Json::Value(static_cast<Json::Int64>(value));
}

/// A string value that may hold any bytes.
Json::Value bytes(const std::string& text) {
    // Passing both ends keeps zero bytes, where a plain C string would stop at the first.
    return {text.data(), text.data() + text.size()};
}

Json::Value array(std::initializer_list<Json::Value> elements) {
    // Made as an array from the start, so that an empty list gives [] and not null.
    Json::Value made(Json::arrayValue);
    for (const Json::Value& element : elements)
        made.append(element);
    return made;
}

// The type is printed as well, since a signed and an unsigned number of the same value look alike
// as text.
std::string describe(const std::optional<Json::Value>& value) {
    return value ? value->toStyledString() + " of type " + std::to_string(value->type()) : "refused";
}

/// Each text reads as expected in both settings, and as jsoncpp reads it.
void expectCases(const std::vector<Case>& cases) {
    for (const auto& [text, expected] : cases) {
        for (const ReadOptions& options : {ReadOptions(), kStrict}) {
            const std::optional<Json::Value> value = read(text, options);
            // Whether there is a value is compared first, so both are looked into only when both
            // are there.
            EXPECT_TRUE(value.has_value() == expected.has_value() && (!value || test::sameJson(*value, *expected)))
                << "'" << text << "' reads as " << describe(value) << ", not " << describe(expected);
        }
        EXPECT_EQ(test::jsonDisagreement(text), "") << text;
    }
}

/// A file with one byte changed, cut short or doubled somewhere, in ways that are the same at every run.
std::vector<std::string> spoilt(const std::string& text) {
    constexpr int kVariants = 24;
    constexpr std::string_view kChanges = "\"\\/*,:]}[{-+.e0\n\xef";
    std::vector<std::string> variants;
    for (int k = 0; k < kVariants && !text.empty(); ++k) {
        // Takes the middle of the k-th of 24 equal parts and shifts it by k * 7919, wrapped to the
        // size. For 100 bytes, k = 0 gives 2, k = 1 gives 6 + 7919 = 7925 and so 25, and k = 2
        // gives 48. The remainder keeps the place inside the text, and an empty text never gets
        // here because of the loop's condition.
        const std::size_t at = (text.size() * (2 * k + 1) / (2 * kVariants) + k * 7919) % text.size();
        std::string variant = text;
        // Takes the four kinds of damage in turn, six times each over the 24 variants.
        switch (k % 4) {
        case 0: variant.resize(at); break;
        case 1: variant.erase(at, 1); break;
        case 2: variant[at] = kChanges[k % kChanges.size()]; break;
        // Repeats up to 64 bytes in front of themselves; near the end of the text substr gives
        // fewer.
        default: variant.insert(at, text.substr(at, 64));
        }
        variants.push_back(std::move(variant));
    }
    return variants;
}

} // namespace

TEST(JsonReader, NumbersTakeTheTypesThatJsoncppGivesThem) {
    // The table reaches just past this: 1.7976931348623158e308 is still nearest to the largest
    // double and rounds down to it, while a last digit of 9 is too large and is refused.
    constexpr double kLargestDouble = std::numeric_limits<double>::max();
    // A whole number is signed while it fits, then unsigned, then a double: 9223372036854775807 is
    // signed, one more is unsigned, and 18446744073709551616 is a double. Below the smallest
    // signed number it becomes a double at once. Leading zeros do not count, and a point or an
    // exponent makes a double even of a whole value. At the small end, 2.4703282292062328e-324 is
    // just over half of the smallest double and rounds up to it, while 2e-324 rounds to 0.
    expectCases({
        {"0", 0},
        {"-0", 0},
        {"007", 7},
        {"-01", -1},
        {"9223372036854775807", int64(std::numeric_limits<std::int64_t>::max())},
        {"9223372036854775808", uint64(9223372036854775808U)},
        {"18446744073709551615", uint64(std::numeric_limits<std::uint64_t>::max())},
        {"0018446744073709551615", uint64(std::numeric_limits<std::uint64_t>::max())},
        {"18446744073709551616", 18446744073709551616.0},
        {"-9223372036854775808", int64(std::numeric_limits<std::int64_t>::min())},
        {"-9223372036854775809", -9223372036854775809.0},
        {"-18446744073709551615", -18446744073709551615.0},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"1" + std::string(400, '0'), std::nullopt},
        // A sign alone is 0; "+" makes a real.
        {"-", 0},
        {"+1", 1.0},
        {"+.5", 0.5},
        {"-.5", -0.5},
        {"+", std::nullopt},
        {".5", std::nullopt},
        {"1.", 1.0},
        {"1.e5", 1e5},
        {"1.0", 1.0},
        {"-0.0", -0.0},
        {"1E+2", 100.0},
        {"0.1", 0.1},
        {"2.2250738585072014e-308", 2.2250738585072014e-308},
        {"4.9e-324", 4.9e-324},
        {"2.4703282292062328e-324", 4.9e-324},
        // Too small for a double is 0, with its sign; too large is refused.
        {"2e-324", 0.0},
        {"-1e-400", -0.0},
        {"0." + std::string(400, '0') + "1e10", 0.0},
        {"1e-99999999999999999999", 0.0},
        {"0e999999", 0.0},
        {"1.7976931348623158e308", kLargestDouble},
        {"1.7976931348623159e308", std::nullopt},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"1" + std::string(400, '0') + "e-10", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.5e", std::nullopt},
        {"-e5", std::nullopt},
        {"-.", std::nullopt},
        {"NaN", std::nullopt},
        {"Infinity", std::nullopt},
        {"-Infinity", std::nullopt},
        // jsoncpp takes "-I" for the start of an infinity that it does not allow, and any other "-" for 0.
        {"-I", std::nullopt},
        {"[-Infinity]", std::nullopt},
        {"[1, -, +2, 3e0]", array({1, 0, 2.0, 3.0})},
        {"[1-2]", std::nullopt},
        {"[--1]", std::nullopt},
        {"[1.5.5]", std::nullopt},
        {"[0x10]", std::nullopt},
    });
}

TEST(JsonReader, StringsDecodeTheirEscapesAndKeepEveryOtherByte) {
    expectCases({
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u0041\u00e9\u00E9\u4e2d")", "A\xC3\xA9\xC3\xA9\xE4\xB8\xAD"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {R"("\udbff\udfff")", "\xF4\x8F\xBF\xBF"},
        // The first half of a pair takes whatever escape follows as its second half; a second half alone stays.
        {R"("\ud83d\u0041")", "\xF0\x9F\x91\x81"},
        {R"("\ud800\ud800")", "\xF0\x90\x80\x80"},
        {R"("\ude00")", "\xED\xB8\x80"},
        {R"("\u0000")", bytes("\0"s)},
        {"\"tab\tnul\0end\xff\xfe\""s, bytes("tab\tnul\0end\xff\xfe"s)},
        {R"("")", ""},
        {R"("\ud83d")", std::nullopt},
        {R"("\ud83dxxxxxxxx")", std::nullopt},
        {R"("\ud83d\n1234")", std::nullopt},
        {R"("\ud83d\u12")", std::nullopt},
        {R"("\ud83d\uZZZZ")", std::nullopt},
        {R"("\u12")", std::nullopt},
        {R"("\u004")", std::nullopt},
        {R"("\uZZZZ")", std::nullopt},
        {R"("\x")", std::nullopt},
        {R"("\ ")", std::nullopt},
        {R"("abc\")", std::nullopt},
        {R"("abc)", std::nullopt},
        {"'a'", std::nullopt},
    });
}

TEST(JsonReader, KeepsTheLeniencyOfJsoncpp) {
    Json::Value twoMembers(Json::objectValue);
    twoMembers["a"] = 1;
    // Ends in a null, so that the text with a comma after null shows that this comma adds no
    // fourth element.
    twoMembers["b"] = array({true, false, Json::Value()});
    Json::Value oddNames(Json::objectValue);
    oddNames[""] = 1;
    // Three bytes with a zero in the middle. The suffix keeps the whole literal, and demand is
    // given both ends of the name, so neither stops at the zero.
    const std::string nameWithZero = "a\0b"s;
    *oddNames.demand(nameWithZero.data(), nameWithZero.data() + nameWithZero.size()) = 2;
    // A repeated name replaces the earlier value outright: the object with x is gone and 3
    // remains.
    Json::Value lastOfTwo(Json::objectValue);
    lastOfTwo["a"] = 3;
    expectCases({
        {R"({"a": 1, "b": [true, false, null]})", twoMembers},
        {R"( {"b":[true,false,null,],"a":1,} )", twoMembers},
        {"\xEF\xBB\xBF"
         R"({"a":1,"b":[true,false,null]})",
         twoMembers},
        {"/* a */ {\"a\" // one\n:1, /**/ \"b\" /*/ */ : [true /* x */ , false,\r\n null // y\r]} // end",
         std::nullopt},
        {"/* a */ {\"a\"\n:1, /**/ \"b\": /*/ */ [true /* x */ , false, // z\r\n null // y\r]} // end", twoMembers},
        {R"({"": 1, "a\u0000b": 2})", oddNames},
        {R"({"a": {"x": 1}, "a": 3})", lastOfTwo},
        {"[]", Json::Value(Json::arrayValue)},
        {"[ \n]", Json::Value(Json::arrayValue)},
        {"{ /* none */ }", Json::Value(Json::objectValue)},
        {"[1,\n]", array({1})},
        {"[/* x */ 1, /* y */ 2 /* z */]", array({1, 2})},
        // Comments may come before a value but not where a closing bracket is looked for, nor before a colon.
        {"[/* x */]", std::nullopt},
        {"[1, /* x */]", std::nullopt},
        {R"({"a" /* x */ : 1})", std::nullopt},
        // After a comment that follows a member's value, jsoncpp takes the next token, whatever it is, for the comma.
        {R"({"a": 1 /* x */ x "b": [true, false, null]})", twoMembers},
        {"{\"a\": 1 // x\n\0 \"b\": [true, false, null] /**/ +I}"s, twoMembers},
        {R"([{"a": 0 /**/ [ "a": {"x": 1} /**/ "b" "a": 3}])", array({lastOfTwo})},
        {R"({"a": 1 /**/ "b": 2})", std::nullopt},
        {R"({"a": 1 /**/ -Ix "b": 2})", std::nullopt},
        {R"({"a": 1 /**/ tru "b": 2})", std::nullopt},
        {R"({"a": 1 /**/ "open)", std::nullopt},
        {R"({"a": 1, /**/ x "b": 2})", std::nullopt},
        {"[1 /**/ 2]", std::nullopt},
        {"[1,,2]", std::nullopt},
        {"[,1]", std::nullopt},
        {"{,}", std::nullopt},
        {R"({"a":1,,"b":2})", std::nullopt},
        {"{1: 2}", std::nullopt},
        {"{'a': 1}", std::nullopt},
        {"{a: 1}", std::nullopt},
        {R"({"a"})", std::nullopt},
        {R"({"a":})", std::nullopt},
        {R"({"a" 1})", std::nullopt},
        {R"({"a":1 "b":2})", std::nullopt},
        {"[1 2]", std::nullopt},
        {"[truex]", std::nullopt},
        {"[nul]", std::nullopt},
        {"tru", std::nullopt},
        {"", std::nullopt},
        {" \t\r\n", std::nullopt},
        {"\xEF\xBB\xBF", std::nullopt},
        {"\xEF\xBB{}", std::nullopt},
        {" \xEF\xBB\xBF{}", std::nullopt},
        {"// only a comment", std::nullopt},
        {"/*", std::nullopt},
        {"/ 1", std::nullopt},
        {"\f1", std::nullopt},
        {"[1\v]", std::nullopt},
        {"[", std::nullopt},
        {"{", std::nullopt},
        {R"({"a": [1, {"b": 2)", std::nullopt},
    });
}

TEST(JsonReader, TextAfterTheValueIsLeftUnreadOrRefused) {
    for (const std::string text : {"{} x", "1 2", "true false", "truex", "1.5.5", "0x10", "-a", "--1", "-NaN", "9I",
                                   "1 /* open", "1 /* open *", "{}]", "[1] [2]", "\"a\" \"b\"", "{} /", "1\f"}) {
        // These texts start with a complete value, which the default options return without
        // minding the rest: "truex" reads as true, "0x10" as 0, and "-a" as the 0 of a lone minus.
        EXPECT_TRUE(read(text)) << text;
        EXPECT_FALSE(read(text, kStrict)) << text;
        EXPECT_EQ(test::jsonDisagreement(text), "") << text;
    }
    // jsoncpp reads nothing after a zero byte there, and takes a comment that the text ends in a slash for closed.
    for (const std::string& text :
         {"{} "s, "{} // end"s, "{} /* end */\n"s, "{}\r\n\t"s, "{}\0x"s, "[1] /**/\0]"s, "{} /*/"s, "{} /* open /"s}) {
        EXPECT_TRUE(read(text, kStrict)) << text;
        EXPECT_EQ(test::jsonDisagreement(text), "") << text;
    }
}

TEST(JsonReader, NestsExactlyAsDeepAsAllowed) {
    const auto nested = [](int depth, const std::string& inner) {
        // Depth 2 around 1 gives [[1]].
        return std::string(depth, '[') + inner + std::string(depth, ']');
    };
    for (const int limit : {1, 64, 1000}) {
        SCOPED_TRACE(limit);
        const ReadOptions options{.maxDepth = limit};
        // A plain value takes up a level just as a bracket does. With a limit of 1, the texts [],
        // {} and 1 pass, but [1], [{}] and [[]] are too deep.
        EXPECT_TRUE(read(nested(limit, ""), options));
        EXPECT_TRUE(read(nested(limit - 1, "{}"), options));
        EXPECT_TRUE(read(nested(limit - 1, "1"), options));
        EXPECT_FALSE(read(nested(limit, "1"), options));
        EXPECT_FALSE(read(nested(limit - 1, "[{}]"), options));
        EXPECT_FALSE(read(nested(limit + 1, ""), options));
    }
    // These depths lie on both sides of 64 and 1000, where an error of one in the counting would
    // show against jsoncpp.
    for (const int depth : {63, 64, 65, 999, 1000, 1001}) {
        for (const std::string& inner : {"", "1", R"({"a": [1, {}]})"})
            EXPECT_EQ(test::jsonDisagreement(nested(depth, inner)), "") << depth << " " << inner;
        // Brackets that are never closed must be refused at any of these depths, by both readers.
        EXPECT_EQ(test::jsonDisagreement(std::string(depth, '[')), "") << depth;
    }
    std::string error;
    // The reader has to stop at its limit instead of following the brackets down, which could use
    // up the stack. Column 1001 shows that the default options allow 1000 levels.
    EXPECT_FALSE(read(std::string(100'000, '['), {}, &error));
    EXPECT_THAT(error, HasSubstr("Column 1001"));
}

TEST(JsonReader, ReadsNothingPastTheEndOfItsText) {
    // Each text is the start of a longer one that would read differently.
    const std::string whole = R"(123 true "ab" null 1e5 /* */ "\u0041" "\ud83d\ude00" -)";
    // Start and length of each piece. The pieces end inside a number, word, string, escape or
    // comment: {4, 3} is "tru" with its e right behind it, and {38, 13} is a string without its
    // closing quote.
    const std::pair<std::size_t, std::size_t> cuts[] = {{0, 2},  {4, 3},  {9, 3},  {14, 3}, {19, 2},
                                                        {23, 4}, {29, 5}, {29, 7}, {38, 8}, {38, 13}};
    for (const auto& [start, size] : cuts) {
        // A view has no zero byte at its end, so a reader that goes by anything but the size runs
        // on into the rest of the longer text.
        const std::string_view text = std::string_view(whole).substr(start, size);
        const std::optional<Json::Value> value = read(text, kStrict);
        // The first piece, "12", is the only one that is a value by itself.
        EXPECT_EQ(value.has_value(), start == 0) << text;
        EXPECT_EQ(test::jsonDisagreement(text), "") << text;
    }
    // A reader that went one byte too far would give 123.
    EXPECT_EQ(read(std::string_view(whole).substr(0, 2))->asInt(), 12);
}

TEST(JsonReader, SaysWhereAndWhyItStopped) {
    const std::pair<const char*, const char*> faults[] = {
        {"{\n\"a\" 1}", "Line 2, Column 5: ':' is missing"},
        {"[1,\r\n  x]", "Line 2, Column 3: a value is missing"},
        {"\r\r[1 2]", "Line 3, Column 4: ',' or ']' is missing"},
        {R"({"a": 1 "b"})", "Line 1, Column 9: ',' or '}' is missing"},
        {R"({"a": 1e})", "Line 1, Column 7: '1e' is not a number"},
        {R"(["\q"])", "Line 1, Column 3: a string has an unknown escape"},
        {"[\"open", "Line 1, Column 2: a string is not closed"},
        {"[1] /* open", "Line 1, Column 5: a comment is not closed"},
        {"[1] 2", "Line 1, Column 5: text after the value"},
        {"[[[[[[[[[[", "nested more than 4 deep"},
    };
    for (const auto& [text, reason] : faults) {
        std::string error;
        // The limit of 4 is for the last row; the other texts nest less deeply and fail for their
        // own reasons.
        EXPECT_FALSE(read(text, {.maxDepth = 4, .textMayFollow = false}, &error));
        // A message has to stay on one line even when the text it is about has several.
        EXPECT_THAT(error, AllOf(HasSubstr(reason), Not(HasSubstr("\n")))) << text;
    }
    // A successful read leaves the caller's error text alone, so its being empty or not says
    // nothing about success unless the caller cleared it first.
    std::string untouched = "as it was";
    EXPECT_TRUE(read("{}", {}, &untouched));
    EXPECT_EQ(untouched, "as it was");
}

TEST(JsonReader, ReadsTheGamesFilesAsJsoncppDoes) {
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    const auto addFolder = [&files](const std::filesystem::path& folder) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const auto extension = entry.path().extension();
            // Files with these three endings are taken as JSON, which the count at the end of the
            // test confirms.
            if (extension == ".json" || extension == ".plist" || extension == ".ccbi")
                files.emplace_back(entry.path(), readWholeFile(entry.path()).value_or(""));
        }
    };
    addFolder(test::sourceFolder() / "resources");
    addFolder(test::packFolder() / "Default/ccb");
    addFolder(test::packFolder() / "Default/ccbResources");
    const std::string settings = readWholeFile(test::sourceFolder() / "config/default.json").value_or("");
    // The tables are read through the pack's reader with the key from the default settings, not
    // straight from disk like the files above.
    const PackReader table = packFolderReader(test::packFolder(), parseJson(settings)["cipherKey"].asString());
    // The folder supplies just the names; the reader takes them relative to the pack's Default
    // folder and returns the text.
    for (const auto& entry : std::filesystem::directory_iterator(test::packFolder() / "Default/json"))
        files.emplace_back(entry.path(), table("json/" + entry.path().filename().string()));
    // Guards against a pass with nothing checked, should the folders hold few files or none.
    ASSERT_GT(files.size(), 900U);

    // Two readers that both refuse a text also agree. Counting the texts that parse makes such a
    // file fail the test at the end.
    int objects = 0;
    for (const auto& [file, text] : files) {
        ASSERT_EQ(test::jsonDisagreement(text), "") << file;
        objects += parseJson(text).exists() ? 1 : 0;
        // Damaged texts may be read or refused, as long as both readers do the same. With 24
        // variants for each text that is not empty, an assertion that stops at the first
        // difference keeps the output short.
        for (const std::string& variant : spoilt(text))
            ASSERT_EQ(test::jsonDisagreement(variant), "") << file << ": " << variant;
    }
    EXPECT_EQ(objects, static_cast<int>(files.size())) << "every file is JSON";
}
