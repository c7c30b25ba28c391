// Draws a filter, a bitmap and settings from the input, and holds the filter to what every filter promises.

#include "tests/support/Pictures.h"
#include "tests/sweep/Trial.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetDIBFactory(std::make_shared<CDIBFactory>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Dice dice({data, size}, true);
    const CatalogueEntry& entry =
        FilterCatalogue()[dice.Within(0, static_cast<int>(FilterCatalogue().size()) - 1)];
    // The other formats are converted to these before most filters see them, which is slow.
    const PixelFormat format = dice.Within(0, 15) == 15
                                   ? kPixelFormats[dice.Within(0, 10)]
                                   : dice.OneOf({PF_BGR24, PF_RGBA64, PF_BGRA32, PF_GREY8, PF_GREY16});
    const Size pictureSize = {dice.Within(1, 40), dice.Within(1, 40)};

    const CDIBPtr source = NoisePicture(format, pictureSize, dice.Within(0, 255));
    if (dice.Within(0, 7) == 7)
        source->LockBits()->Clear();
    RunTrial(entry, source, dice);
    return 0;
}
