/*
 * Makes one allocation at a time fail and checks that the calls under test report it and leak
 * nothing. Operator new and delete and the platform's memory functions end in Allocate and Free
 * here, which share a countdown to the failing allocation and a count of live blocks.
 * CodesWhenStarved sets the countdown, runs a call and compares the live count before and after.
 * The fixture opens its image beforehand, while nothing is made to fail.
 */
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/filters/convolve/CSobel.h"
#include "Common/PImage/filters/stylise/CSolarize.h"
#include "host/MetadataList.h"
#include "tests/plugin/ModuleFixture.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <set>

// This program links the exports in, and stands in for the allocators under them.
namespace {

// How many allocations may still succeed before one fails. It goes on counting below zero, so one
// setting fails one allocation: from 2, the allocations find 2, 1 and 0, and the third gets null.
// A negative value means that no failure is due.
std::atomic<long> g_untilFailure = -1;
std::atomic<long> g_liveBlocks = 0;

constexpr std::size_t kAlignment = 64; // The most that anything asks for.

/// The byte before a block says how far it lies from what malloc gave.
void* Allocate(std::size_t size) noexcept
{
    if (g_untilFailure-- == 0)
        return nullptr;
    ++g_liveBlocks;
    auto* raw = static_cast<std::uint8_t*>(std::malloc(size + kAlignment));
    // Lies between 1 and 64 and is never 0, which leaves room for the offset byte in front of the
    // block. A raw address 16 past a multiple of 64 gives 48, and one on a multiple gives 64. That
    // is also why kAlignment extra bytes are enough.
    const std::uint8_t offset = kAlignment - reinterpret_cast<std::uintptr_t>(raw) % kAlignment;
    raw[offset - 1] = offset;
    return raw + offset;
}

void* AllocateOrThrow(std::size_t size)
{
    void* block = Allocate(size);
    return block ? block : throw std::bad_alloc();
}

[[gnu::noinline]] void Free(void* block) noexcept
{
    if (auto* bytes = static_cast<std::uint8_t*>(block)) {
        --g_liveBlocks;
        std::free(bytes - bytes[-1]);
    }
}

} // namespace

// clang-format off
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
// The alignment asked for can be ignored, as Allocate puts its blocks on multiples of 64. A type
// that needs more would need a larger kAlignment.
void* operator new(std::size_t size, std::align_val_t) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block, std::align_val_t) noexcept { Free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Free(block); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
void* operator new[](std::size_t size, std::align_val_t) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size, std::align_val_t, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete[](void* block, std::align_val_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Free(block); }

namespace Platform {
GlobalMemory AllocateGlobalMemory(std::size_t size) noexcept { return GlobalMemory(static_cast<std::uint8_t*>(Allocate(size))); }
// The bytes are not copied. These tests look at whether the block can be had and is given back,
// not at what it holds.
MovableMemory CopyToMovableMemory(std::span<const std::byte> bytes) noexcept { return MovableMemory(Allocate(bytes.size())); }
void GlobalMemoryDeleter::operator()(std::uint8_t* block) const noexcept { Free(block); }
void MovableMemoryDeleter::operator()(void* handle) const noexcept { Free(handle); }
} // namespace Platform
// clang-format on

namespace {

/// Runs `call` with its first allocation failing, then its second, and so on until none is left to fail.
/// Returns the codes of the runs that met a failure.
template <class Call>
std::set<int> CodesWhenStarved(const Call& call)
{
    EXPECT_EQ(call(), 0); // Whatever is allocated once for the process is now there.
    std::set<int> codes;
    // A call that makes three allocations runs four times here: with 0, 1 and 2 it meets a
    // failure, and with 3 the countdown stops at 0 unused, which ends the loop.
    for (long failing = 0;; ++failing) {
        // Taken anew for each run, because a code added to the set below allocates a node that
        // stays alive.
        const long before = g_liveBlocks;
        g_untilFailure = failing;
        const int code = call();
        // Reads the countdown and switches it off in one step. It must be off before the check and
        // the insertion below, which may allocate themselves. A value below zero means that the
        // failing allocation was reached.
        const bool metFailure = g_untilFailure.exchange(-1) < 0;
        EXPECT_EQ(g_liveBlocks.load(), before) << "with allocation " << failing << " failing";
        if (!metFailure)
            return codes;
        codes.insert(code);
    }
}

class Starved : public testing::Test {
protected:
    Starved() { IDP_OpenImageW(&params, &image); }
    ~Starved() override { IDP_CloseImage(image); }

    const KRTCore::ThreadCountScope threads{3};
    // Declared before params, which is made from it, and params before the constructor body that
    // opens the image. The two pages differ in depth and size, so that a request for 250 x 150
    // shrinks the first and enlarges the second.
    const ZLDLib::Bytes document = MakeDocument(
        {PhotoPicture(PF_BGRA32, {300, 200}), PhotoPicture(PF_RGBA64, {30, 20})}, SampleMetadata().get());
    const OpenImageParams params = Host::InMemory(document);
    DecodeImg* image = nullptr;
};

TEST_F(Starved, OpenFails)
{
    const auto open = [&] {
        DecodeImg* another = nullptr;
        const int code = IDP_OpenImageW(&params, &another);
        // A failed open leaves a null handle, and closing that is allowed, so both outcomes take
        // the same path.
        IDP_CloseImage(another);
        return code;
    };
    EXPECT_EQ(CodesWhenStarved(open), std::set{-6});
}

TEST_F(Starved, DecodeFails)
{
    for (const int page : {0, 1}) {
        const auto decode = [&] {
            const PageDecodeParams request = Request({250, 150}, 1, page);
            PageDecodeResult result = {};
            const int code = IDP_PageDecode(image, &request, &result);
            // The bitmap belongs to the caller after a success and would count as a leak if kept.
            // After a failure it is still null, which Free accepts.
            Free(result.bitmap);
            return code;
        };
        // The sets must be equal, so both codes have to turn up: which one a run gets depends on
        // the allocation that failed.
        EXPECT_EQ(CodesWhenStarved(decode), (std::set{-1, -11}));
    }
}

TEST_F(Starved, BandedRunsFail)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {5, 30});
    const CSolarizeParams settings;
    EXPECT_EQ(CodesWhenStarved([&] { return CSolarize().Run(source, &settings) ? 0 : -1; }), std::set{-1});
    EXPECT_EQ(CodesWhenStarved([&] { return CSobel().Run(source, &settings) ? 0 : -1; }), std::set{-1});
}

TEST_F(Starved, OnlyDeepBitmapsFallBackToChunksAndOnlyWhenAllowed)
{
    // Tells whether some starved run got a chunked bitmap. No bitmap at all counts as 0, like an
    // ordinary one, and the first run, with memory to spare, must give 0 too.
    const auto getsChunks = [](bool allowed, int bitsPerPixel, Placement placement) {
        CDIBFactory factory;
        factory.SetAllowChunked(allowed);
        const auto allocate = [&] {
            const CDIBPtr bitmap = factory.GetDIB({3, 2, bitsPerPixel}, 0, placement);
            return bitmap && bitmap->IsChunked() ? 1 : 0;
        };
        return CodesWhenStarved(allocate).contains(1);
    };
    EXPECT_TRUE(getsChunks(true, 64, Placement::Anywhere));
    // Each of these three changes one condition of the case above, and that alone must rule the
    // chunks out.
    EXPECT_FALSE(getsChunks(false, 64, Placement::Anywhere));
    EXPECT_FALSE(getsChunks(true, 64, Placement::OneBlock));
    EXPECT_FALSE(getsChunks(true, 24, Placement::Anywhere));
}

TEST_F(Starved, InformationAndMetadataFail)
{
    const auto describePage = [&] {
        PageInfo info = {};
        const int code = IDP_GetPageInfoW(image, 0, &info);
        Free(info.metadataKinds);
        return code;
    };
    const auto listMetadata = [&] {
        Host::MetadataList list;
        const int code = IDP_GetMetadataList(image, 0, 0, nullptr, &list);
        // A call that fails must leave the list empty. If it left items behind, INT_MAX would
        // enter the set and break the comparison.
        return code == 0 || list.GetCount() == 0 ? code : INT_MAX;
    };
    const ScratchFile file;
    const ColorProfileParams profile = {0, file.name.c_str()};

    EXPECT_EQ(CodesWhenStarved(describePage), std::set{-1});
    EXPECT_EQ(CodesWhenStarved(listMetadata), std::set{-1});
    EXPECT_EQ(CodesWhenStarved([&] { return IDP_GetColorProfileW(image, &profile); }), std::set{-1});
}

} // namespace
