/*
 * Tests the threads that decode pictures, first directly with counting jobs and then through the
 * renderer. The second test loads many small pictures of one colour each, draws them in a single
 * frame and looks for every colour in its own cell, so a mix-up between jobs would show. A torn
 * picture among them must be reported without spoiling the rest.
 */
#include "engine/backend/DecodeThreads.h"
#include "engine/backend/QuadRenderer.h"
#include "engine/core/Log.h"
#include "engine/storage/PackedPicture.h"
#include "tests/backend/Drawing.h"

#include <atomic>
#include <bit>
#include <gmock/gmock.h>

namespace test {
namespace {

using eng::backend::DecodeThreads;
using eng::backend::Pixel;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(DecodeThreads, RunEachJobOnceAndPassOnWhatOneThrewOnceAllHaveRun) {
    DecodeThreads threads(3);
    // The same threads serve all rounds, so neither a job nor an exception may linger from one
    // round to the next.
    for (int round = 0; round < 20; ++round) {
        constexpr int kJobs = 40;
        std::vector<std::atomic<int>> runs(kJobs);
        std::vector<DecodeThreads::Job> jobs;
        for (int i = 0; i < kJobs; ++i) {
            jobs.emplace_back([&runs, i] {
                // Counted before the throw, so job 7 also shows one run.
                runs[i].fetch_add(1);
                if (i == 7)
                    throw std::runtime_error("seven");
            });
        }
        threads.start(std::move(jobs));
        // Waits for the last job alone. It must not throw for job 7, whose exception is left to
        // awaitAll.
        threads.await(kJobs - 1);
        EXPECT_EQ(runs[kJobs - 1].load(), 1);
        EXPECT_THROW(threads.awaitAll(), std::runtime_error);
        for (int i = 0; i < kJobs; ++i)
            ASSERT_EQ(runs[i].load(), 1) << i;
    }
    // An empty list must neither block nor bring back the last round's exception.
    threads.start({});
    threads.awaitAll();
}

class PictureThreads : public Drawing {
protected:
    /// A picture of the pack's own kind, of one colour, with its smaller sizes.
    static eng::FileBytes packed(Pixel colour) {
        const std::vector<std::uint32_t> pixels(16 * 16, std::bit_cast<std::uint32_t>(colour));
        // Each smaller size is of the same colour.
        const auto halve = [](eng::packed::PictureSize size, std::span<const std::uint32_t> pixels) {
            const eng::packed::PictureSize half = eng::packed::halvedSize(size);
            // With a single colour, the first pixel stands for any average.
            return std::vector<std::uint32_t>(static_cast<std::size_t>(half.width) * half.height, pixels[0]);
        };
        return bytes(eng::packed::packPicture({16, 16}, pixels, eng::packed::kMaxSmallerSizes, halve));
    }
};

TEST_F(PictureThreads, DecodeAFramesPicturesTogetherAndDrawEachWhereItBelongs) {
    struct Drawn {
        eng::Ref<eng::Texture> texture;
        Rgb colour;
    };
    std::vector<Drawn> drawn;
    for (int i = 0; i < 24; ++i) {
        // Each i gives a different colour, from {0, 255, 0} for 0 to {230, 25, 255} for 23.
        const Rgb colour{i * 10, 255 - i * 10, i % 2 * 255};
        const Pixel pixel{static_cast<std::uint8_t>(colour[0]), static_cast<std::uint8_t>(colour[1]),
                          static_cast<std::uint8_t>(colour[2]), 255};
        drawn.push_back({renderer->loadTexture(packed(pixel), "colour.pix"), colour});
    }
    std::string torn = *packed({255, 255, 255, 255});
    // Half of the file is missing, yet loading must still give a texture, as the check below
    // demands.
    torn.resize(torn.size() / 2);
    const auto damaged = renderer->loadTexture(bytes(torn), "torn.pix");
    ASSERT_TRUE(damaged);

    // Each picture once at its whole size and once shrunk, in cells of 8 by 8, six to a row; the torn one over all.
    const Image image = picture({48, 64}, eng::kBlack, [&] {
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            // Picture 23 has its cell at (40, 24), and its shrunk copy at (40, 56). The large ones
            // fill the upper 32 rows, the small ones lie in the lower 32.
            const float x = static_cast<float>(i % 6) * 8;
            const float y = static_cast<float>(i / 6) * 8;
            renderer->drawQuads(drawn[i].texture, eng::kNormalBlend, quad({x, y, 8, 8}));
            renderer->drawQuads(drawn[i].texture, eng::kNormalBlend, quad({x, y + 32, 2, 2}));
        }
        // Drawn last and over the whole image, so anything it painted would hide the colours
        // checked below.
        renderer->drawQuads(damaged, eng::kNormalBlend, quad({0, 0, 48, 64}));
    });
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const int x = static_cast<int>(i % 6) * 8;
        const int y = static_cast<int>(i / 6) * 8;
        // Looks inside each square, away from its edges: for picture 23 at (44, 28), and at (41,
        // 57) for the small copy.
        EXPECT_EQ(rgbAt(image, x + 4, y + 4), drawn[i].colour) << i;
        EXPECT_EQ(rgbAt(image, x + 1, y + 33), drawn[i].colour) << i;
    }
    EXPECT_THAT(eng::takeProblems(), ElementsAre(HasSubstr("torn.pix")));
}

} // namespace
} // namespace test
