/*
 * Puts every filter of the catalogue through RunTrial with random settings, and pins the pixels it
 * computes. The fixture draws the bytes for the dice, counts the trials and turns a BrokenPromise
 * into a test failure. One test uses wild dice on tiny pictures and ignores the results; another
 * uses tame dice and folds the digests of all results into one number per filter. A last test,
 * without the fixture, checks that the type id of a filter leads back to the same class.
 */
#include "Common/KRTCore/Random.h"
#include "Common/PImage/framework/FilterTable.h"
#include "tests/support/Checks.h"
#include "tests/sweep/Trial.h"

#include <map>
#include <typeindex>

namespace {

/// Every build has to compute these, so they also show that the Windows and Linux builds agree. A change
/// that is meant to alter a filter's pixels copies the new number from the failure.
const std::map<std::string_view, std::uint64_t> kDigests = {
    {"AddNoise", 17883598642822270685U},
    {"AntialiasAroundCircle", 14451792229871669166U},
    {"Bulge", 6737270611129995904U},
    {"ChannelMixer", 16125851902391857100U},
    {"Colorize", 5104885205510420148U},
    {"Convolve", 6967511386432998057U},
    {"Crop", 13550864534649569608U},
    {"Crosshatch", 14495723325168304821U},
    {"DistortionCorrection", 6251237371612264828U},
    {"EdgeDetect", 8572256099027015387U},
    {"Emboss", 13306554315370052647U},
    {"FreeAngleRotate", 7803658668689578468U},
    {"GaussianBlur", 18144860733338091032U},
    {"HSL", 6633480339504073426U},
    {"HybridNoiseRemoval", 8192908666902129659U},
    {"Median", 7231476186434380218U},
    {"OilPaint", 3331171637969531631U},
    {"PerspectiveCorrection", 12116386835635645598U},
    {"Posterize", 5659137094679084670U},
    {"PyramidNoiseRemoval", 8575687849532794685U},
    {"RGB", 6528377697353034687U},
    {"RadialWaves", 1445090049968900430U},
    {"Resample", 4575071947092177337U},
    {"Ripple", 14225563657469442911U},
    {"Saturation", 2724199264549585608U},
    {"ScatteredTiles", 12533070799197151908U},
    {"Shear", 13512607633465038231U},
    {"Sobel", 2744685490377202979U},
    {"Solarize", 14491445359411367923U},
    {"SplitTone", 11764927365633601434U},
    {"Swirl", 5721129230627548972U},
    {"Threshold", 7465449369314230532U},
    {"UnsharpMask", 9316881413835688988U},
    {"Weave", 11566879768363541988U},
};

// GoogleTest builds a new fixture for each test and filter, so the generator and the trial count
// start afresh and do not depend on which tests ran before.
class Sweep : public testing::TestWithParam<CatalogueEntry> {
protected:
    // Returns the plain result of the trial. An empty pointer means either that the filter gave no
    // picture or that a promise was broken.
    CDIBPtr Try(const CDIBPtr& source, bool wild)
    {
        std::vector<std::uint8_t> bytes(400);
        // Storing in a byte keeps bits 4 to 11 of each number: 0x1ABC becomes 0xAB.
        std::ranges::generate(bytes, [this] { return m_random.Next() >> 4; });
        ++m_trials;
        try {
            return RunTrial(GetParam(), source, Dice(bytes, wild));
        } catch (const BrokenPromise& promise) {
            // This failure does not end the test, so the remaining pictures are still tried.
            ADD_FAILURE() << "broken: " << promise.what() << ", in trial " << m_trials << " on format "
                          << source->GetFormat() << ", " << source->GetWidth() << " x "
                          << source->GetHeight();
            return {};
        }
    }

private:
    // The pinned digests need this to give the same numbers on each run and platform.
    KRTCore::RandomGenerator m_random;
    int m_trials = 0;
};

TEST_P(Sweep, KeepsThePromisesOnEveryFormatAndAwkwardSize)
{
    for (const PixelFormat format : kPixelFormats) {
        // Single pixels, rows and columns reach the edge cases of a filter. A width of 13 also
        // needs row padding: 39 bytes at 24 bits per pixel become 40 in a DIB.
        for (const Size size : {Size{1, 1}, Size{13, 1}, Size{1, 22}, Size{2, 3}, Size{19, 23}})
            Try(NoisePicture(format, size), true);
    }
}

TEST_P(Sweep, ComputesTheSamePixelsInEveryBuild)
{
    // Large enough for the row loop to use threads.
    const CDIBPtr large = Try(PhotoPicture(PF_BGR24, {211, 157}), false);
    EXPECT_TRUE(large);

    std::uint64_t digest = Digest(large);
    for (const PixelFormat format : {PF_GREY8, PF_GREY16, PF_BGR24, PF_BGRA32, PF_RGBA64}) {
        // Multiplying by 31 makes the order count: 2 then 5 gives 67, 5 then 2 gives 157.
        // Reordering formats or pictures thus changes every pinned number. Overflow simply wraps,
        // as the type is unsigned.
        for (const CDIBPtr& source : {PhotoPicture(format, {37, 29}), NoisePicture(format, {24, 41})})
            digest = digest * 31 + Digest(Try(source, false));
    }
    const auto pinned = kDigests.find(GetParam().name);
    // A filter without an entry fails as well, and the message has the form of a table row.
    EXPECT_TRUE(pinned != kDigests.end() && pinned->second == digest)
        << "{\"" << GetParam().name << "\", " << digest << "U},";
}

// GoogleTest wants these names unique and made of letters, digits or underscores, which limits the
// names in the catalogue.
INSTANTIATE_TEST_SUITE_P(Filters, Sweep,
                         testing::ValuesIn(FilterCatalogue().begin(), FilterCatalogue().end()),
                         [](const auto& test) { return test.param.name; });

TEST(FilterTable, RebuildsEveryFilterUnderItsOwnTypeId)
{
    for (const CatalogueEntry& entry : FilterCatalogue()) {
        const auto filter = entry.makeFilter();
        const FilterTypeId type = filter->GetFilterType();
        // This is called for None and Crop too, but what it returns for them is not examined.
        const auto rebuilt = CreateFilter(type);
        if (type == FilterTypeId::None || type == FilterTypeId::Crop)
            continue;
        ASSERT_TRUE(rebuilt) << entry.name;
        // typeid looks through a reference to a polymorphic object, so this compares the actual
        // classes and not CImageFilter with itself.
        const CImageFilter &ours = *filter, &theirs = *rebuilt;
        EXPECT_EQ(std::type_index(typeid(ours)), typeid(theirs)) << entry.name;
    }
}

} // namespace
