/*
 * Shows when a picture is really drawn or composed and when an earlier one is reused, by counting
 * calls. CountedPicture adds to a counter that the test owns, which makes the work behind
 * PreparedPicture and PortraitCache visible. The counts run on through a test, so its steps can't
 * be reordered without new numbers.
 */
#include <gtest/gtest.h>

#include "squad/card/PortraitCache.hpp"

namespace ozm {
namespace {

/// Counts how often it is rasterised.
class CountedPicture : public Picture {
public:
    explicit CountedPicture(int& rasterised) : m_rasterised(rasterised) {}

    Vec2 naturalSize() const override { return {200, 200}; }
    Bitmap rasterise(int width, int height) const override {
        ++m_rasterised;
        return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
    }

private:
    // A reference, so that the const rasterise can add to it; the counter must outlive any
    // drawing.
    int& m_rasterised;
};

TEST(PreparedPicture, HandsOverWhatWasMadeAheadOnceAndOnlyAtItsSize) {
    int rasterised = 0;
    const PreparedPicture picture(std::make_shared<CountedPicture>(rasterised));
    EXPECT_FALSE(picture.drawnSize());

    picture.prepare({76, 76});
    EXPECT_EQ(rasterised, 1);
    EXPECT_EQ(picture.rasterise(76, 76).width, 76);
    EXPECT_EQ(rasterised, 1) << "made ahead";
    EXPECT_EQ(picture.drawnSize(), (PixelSize{76, 76}));

    picture.prepare({76, 76});
    EXPECT_EQ(rasterised, 1) << "whoever drew it at that size keeps it";
    picture.rasterise(76, 76);
    EXPECT_EQ(rasterised, 2) << "handed over only once";

    // Preparing at 70 draws for the third time, and a request for 76 can't use that and draws a
    // fourth.
    picture.prepare({70, 70});
    EXPECT_EQ(picture.rasterise(76, 76).width, 76);
    EXPECT_EQ(rasterised, 4) << "made ahead at another size";
}

TEST(PortraitCache, KeepsThoseUsedLastUpToItsBound) {
    PortraitCache cache;
    int composed = 0;
    int rasterised = 0;
    const auto compose = [&] {
        ++composed;
        return std::make_shared<CountedPicture>(rasterised);
    };

    const auto first = cache.find({1, 0}, compose);
    EXPECT_EQ(cache.find({1, 0}, compose), first);
    EXPECT_NE(cache.find({1, 1}, compose), first) << "another place";
    EXPECT_EQ(composed, 2);

    // Each round adds one new key and then touches {1, 0}, which leaves {1, 1} as the key unused
    // for longest.
    for (int baseId = 2; baseId < static_cast<int>(PortraitCache::kKept) + 2; ++baseId) {
        cache.find({baseId, 0}, compose);
        cache.find({1, 0}, compose);
    }
    // Two composed before the loop and kKept in it, so {1, 0} was not composed again.
    EXPECT_EQ(composed, static_cast<int>(PortraitCache::kKept) + 2);
    EXPECT_EQ(cache.find({1, 0}, compose), first) << "used all along";
    cache.find({1, 1}, compose);
    EXPECT_EQ(composed, static_cast<int>(PortraitCache::kKept) + 3) << "the least recently used went";

    EXPECT_EQ(cache.find({0, 0}, [] { return PicturePtr(); }), nullptr) << "a picture that failed";
}

}  // namespace
}  // namespace ozm
