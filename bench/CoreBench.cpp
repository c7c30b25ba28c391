#include "bench/Comparison.h"

#include "Common/PImage/core/ConvertDIB.h"

#include <cstring>

namespace {

void CopyIntoNewMemory(const CDIBPtr& picture)
{
    const CDIBBits bits = picture->LockBits().value();
    const std::size_t size = static_cast<std::size_t>(bits.stride) * bits.height;
    const auto copy = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    benchmark::DoNotOptimize(std::memcpy(copy.get(), bits.pixels, size));
}

ZLD_CASE(Pack, "core/pack for the host")
{
    const CDIBPtr page = PhotoPicture(PF_BGR24, kPhotoSize);
    Compare(
        state, [&] { return page->CopyToGlobalMemory() != nullptr; }, {"memcpy", 1.0},
        [&] { CopyIntoNewMemory(page); });
}

ZLD_CASE(DropAlpha, "core/32 bits to 24")
{
    const CDIBPtr page = PhotoPicture(PF_BGRA32, kPhotoSize);
    Compare(
        state, [&] { return ConvertDIB(page, PF_BGR24) != nullptr; }, {"memcpy", 1.0},
        [&] { CopyIntoNewMemory(page); });
}

} // namespace
