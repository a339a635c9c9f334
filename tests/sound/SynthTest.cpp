/*
 * Tests the synthesiser by what comes out of it: JSON descriptions are turned into WAV bytes, and
 * the samples are measured for pitch, peak, length and the seam of a loop. Broken descriptions
 * must throw a message that names the trouble. The last test looks for the skill sounds in the
 * pack.
 */
#include "tools/sound/Synth.h"

#include "base/FileIo.h"
#include "base/Json.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

#include <cstring>

namespace {

constexpr std::size_t kHeaderSize = 44;
constexpr int kRate = 22050;

std::string wavOf(std::string_view description) {
    return sound::synthesise(parseJson(description).raw());
}

std::vector<std::int16_t> samplesOf(const std::string& wav) {
    // Two bytes make a sample. The text must be at least as long as the header, or the unsigned
    // subtraction wraps round.
    std::vector<std::int16_t> samples((wav.size() - kHeaderSize) / 2);
    std::memcpy(samples.data(), wav.data() + kHeaderSize, samples.size() * 2);
    return samples;
}

/// The pitch of a sine in hertz, from its rising zero crossings in the second that starts at `second`.
int hertzAt(const std::vector<std::int16_t>& samples, int second) {
    int crossings = 0;
    // Starts one sample late because each is compared with the one before it. A sine rises through
    // zero once in a cycle, so the count over one second is its pitch, and silence gives 0.
    for (int index = second * kRate + 1; index < (second + 1) * kRate; ++index)
        crossings += samples.at(index - 1) < 0 && samples.at(index) >= 0 ? 1 : 0;
    return crossings;
}

TEST(Synth, PlaysNotesHoldsRestsAndChordDegreesAtTheirPitch) {
    const auto samples = samplesOf(wavOf(R"({"chords": "F Am", "level": 0.5,
        "layers": [{"step": 1, "release": 0.001, "notes": ["A4 - . 3 |", "3 Bb2"]}]})"));
    // One entry for each second: A4, the same note held by the dash, the rest, then degree 3 of
    // each chord, which is A over F and C over Am, and at last Bb2.
    const int expected[] = {440, 440, 0, 440, 262, 117};
    for (int second = 0; second < std::ssize(expected); ++second)
        EXPECT_NEAR(hertzAt(samples, second), expected[second], 2) << second;
    // A level of 0.5 is half of the 32768 that 16 bits reach.
    EXPECT_NEAR(std::ranges::max(samples), 16384, 20);
}

TEST(Synth, ALoopHasItsExactLengthAndCarriesItsTailOverTheSeam) {
    const auto samples = samplesOf(wavOf(R"({"loop": 2, "layers": [{"step": 1, "release": 1, "notes": ". A2"}]})"));
    ASSERT_EQ(samples.size(), 2U * kRate);
    // The first second is written as a rest. What sounds there is the release of the A2 from the
    // second one, carried round to the start.
    EXPECT_NEAR(hertzAt(samples, 0), 110, 2);
    // A large step between the last sample and the first would be heard as a click at each repeat.
    EXPECT_NEAR(samples.front(), samples.back(), 700);
}

TEST(Synth, WritesTheSameWavEveryTime) {
    const char* noise = R"({"layers": [{"instrument": "snare"}]})";
    const std::string wav = wavOf(noise);
    EXPECT_EQ(wav, wavOf(noise));
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // Bytes 4 to 7 are passed over, as they hold a size that depends on the sound. The length 32
    // is spelled out because the literal has zeros in it, which would otherwise end the string.
    EXPECT_EQ(wav.substr(8, 32), std::string("WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x44\xAC\0\0\2\0\x10\0data", 32));
}

TEST(Synth, SaysWhatIsWrongWithADescription) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "object"},
        {R"({"layers": []})", "layers"},
        {R"({"tempo": "fast", "layers": [{}]})", "tempo"},
        {R"({"layers": [{"gian": 1}]})", "gian"},
        {R"({"layers": [{"instrument": "kazoo"}]})", "kazoo"},
        {R"({"layers": [{"notes": "C4 H4"}]})", "H4"},
        {R"({"layers": [{"notes": "1 3"}]})", "chords"},
        {R"({"layers": [{"notes": "C4 D4 |"}]})", "four beats"},
        {R"({"layers": [{"gain": 0}]})", "silent"},
        {R"({"loop": 4, "layers": [{"notes": ""}]})", "no notes"},
        {R"({"loop": 4, "layers": [{"notes": "x x x"}]})", "evenly"},
        {R"({"loop": 1000, "layers": [{}]})", "longer"},
    };
    // The second text of a pair only has to occur somewhere in the message, so the wording around
    // it is free to change.
    for (const auto& bad : cases)
        EXPECT_THAT([&] { wavOf(bad.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(bad.second)));
}

TEST(Synth, ThePackHasEverySkillVoice) {
    for (const int kind : {1, 3, 5, 11})
        for (int attribute = 1; attribute <= 5; ++attribute) {
            // Kind 1 with attribute 2 gives s_102, and kind 11 gives s_1102.
            const std::string name = fmt::format("Default/music/soundEffect/s_{}0{}.m4a", kind, attribute);
            EXPECT_TRUE(readWholeFile(test::packFolder() / name)) << name;
        }
}

} // namespace
