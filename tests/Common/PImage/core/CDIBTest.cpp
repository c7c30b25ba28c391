/*
 * Checks bitmaps from creation to hand-over: a shape fixes format, stride and palette, the factory
 * or a caller's own storage supplies the memory, and LockBits gives access to the rows. Later
 * tests follow those rows through views, chunks and mapped files into one packed block of header,
 * palette and pixels. The factory is shared between tests, so a test that removes it has to put it
 * back before it ends.
 */
#include "tests/support/Checks.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

TEST(CDIB, TakesFormatStrideAndPaletteFromItsShape)
{
    const RgbQuad colours[] = {{0, 0, 0}, {1, 1, 2}};
    // Rows are padded to 4 bytes, so 33 one-bit pixels take 8 bytes and 10 eight-bit pixels take
    // 12. The 32-bit case is padded to 16 instead: five pixels fill 20 bytes and the stride is 32.
    // A shape without colours still gets a full palette at 8 bits, while one with two colours
    // reports just those two.
    const struct {
        DIBShape shape;
        PixelFormat format;
        std::uint32_t compression;
        int stride, entries, channels;
    } cases[] = {
        {{33, 2, 1}, PF_GREY1, 0, 8, 2, 1},    {{9, 2, 4, colours}, PF_INDEXED4, 0, 8, 2, 1},
        {{10, 2, 8}, PF_GREY8, 0, 12, 256, 1}, {{10, 2, 8, {}, true}, PF_GREY8, 0, 12, 256, 1},
        {{3, 2, 16}, PF_RGB555, 0, 8, 0, 3},   {{3, 2, 16, {}, true}, PF_GREY16, 1000, 8, 0, 1},
        {{3, -2, 24}, PF_BGR24, 0, 12, 0, 3},  {{5, 2, 32}, PF_BGRA32, 1002, 32, 0, 4},
        {{1, 2, 48}, PF_NONE, 1001, 8, 0, 3},  {{3, 2, 64, {}, true}, PF_RGBA64, 1001, 24, 0, 4},
    };
    for (const auto& [shape, format, compression, stride, entries, channels] : cases) {
        SCOPED_TRACE(format);
        const CDIBPtr bitmap = NewDIB(shape);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->GetFormat(), format);
        EXPECT_EQ(bitmap->GetHeader().biCompression, compression);
        // The header keeps the sign of the height and GetHeight drops it, so the 24-bit case gives
        // -2 here and 2 below.
        EXPECT_EQ(bitmap->GetHeader().biHeight, shape.height);
        EXPECT_EQ(bitmap->GetHeight(), 2);
        EXPECT_EQ(bitmap->GetStride(), stride);
        EXPECT_EQ(bitmap->GetPaletteEntryCount(), entries);
        EXPECT_EQ(bitmap->GetChannelCount(), channels);
    }
    // The default 4-bit palette is a grey ramp in steps of 17, which puts 51 at entry 3.
    EXPECT_EQ(NewDIB({1, 1, 4})->GetPalette()[3], (RgbQuad{51, 51, 51}));
}

TEST(CDIBFactory, AnswersWhatCannotBeMadeWithAnEmptyHandleAndATrace)
{
    CDIBFactory factory;
    const TraceLog trace;
    // A missing parent is refused without counting as a failed allocation. This has to run before
    // the failing GetDIB below, which sets the flag.
    EXPECT_FALSE(factory.GetBandDIB({1, 1, 24}, nullptr, 0));
    EXPECT_FALSE(factory.HasAllocationFailed());

    EXPECT_FALSE(factory.GetDIB({0, 10, 24}));
    EXPECT_TRUE(factory.HasAllocationFailed());
    EXPECT_EQ(trace.Text(), u"CDIBFactory::GetDIB: DIB allocation failed (0 x 10 x 24 BPP - 0 KB)\n");

    factory.SetAllowChunked(true);
    // Zero and negative sizes are refused, and so are sizes whose byte counts outgrow an int. In
    // the last shape one row is 2^30 bytes, which still fits, but 2^27 such rows make 2^57 bytes.
    for (const DIBShape shape : {DIBShape{1, 0, 24},
                                 {1, 1, 0},
                                 {INT_MIN, 1, 8},
                                 {INT_MAX, 1, 24},
                                 {1 << 28, INT_MAX, 32},
                                 {1 << 27, 1 << 27, 64}})
        EXPECT_FALSE(factory.GetDIB(shape));
}

TEST(CDIBFactory, NothingIsAllocatedWithoutOne)
{
    // The picture needs a factory itself, so it is made before the factory is taken away.
    const CDIBPtr picture = NoisePicture(PF_BGR24, {4, 4});
    const auto factory = GetDIBFactory();
    SetDIBFactory(nullptr);
    EXPECT_FALSE(NewDIBLike(picture));
    EXPECT_FALSE(CloneDIB(picture));
    EXPECT_FALSE(ViewOfRows(picture, 0, 1));
    SetDIBFactory(factory);
}

TEST(CDIBFactory, ClonesEveryFormatFromEitherStorage)
{
    for (const PixelFormat format : kPixelFormats) {
        const CDIBPtr picture = NoisePicture(format, {7, 9});
        const CDIBPtr chunked = ChunkedCopy(picture, 4);
        chunked->AddFlags(5);
        EXPECT_TRUE(SamePicture(CloneDIB(picture), picture));
        // A bitmap that is already contiguous comes back as the same handle, without a copy. The
        // chunked one has to be joined into a new bitmap, which also takes over its flags.
        EXPECT_EQ(CDIB::MakeContiguous(picture), picture);

        const CDIBPtr copy = CDIB::MakeContiguous(chunked);
        ASSERT_TRUE(SamePicture(copy, picture));
        EXPECT_FALSE(copy->IsChunked());
        EXPECT_EQ(copy->GetFlags(), 5);
    }
}

TEST(CDIB, ViewSharesItsParentsRowsAndStaysInsideThem)
{
    CDIBPtr parent = PictureOf<Grey16>(1, {10, 11, 12, 13});
    // The end row is exclusive and the parent has four rows, so 5 is one too many. One 16-bit
    // pixel pads to a 4-byte row, so offset -4 would start one row before the parent. A chunked
    // parent is refused even when the wanted row lies within its first chunk.
    EXPECT_FALSE(ViewOfRows(parent, 2, 5));
    EXPECT_FALSE(GetDIBFactory()->GetBandDIB(parent->GetShape({1, 1}), parent, -4));
    EXPECT_FALSE(ViewOfRows(ChunkedCopy(parent, 2), 0, 1));

    const CDIBPtr view = ViewOfRows(parent, 2, 4);
    EXPECT_EQ(view->LockBits()->Row(0), parent->LockBits()->Row(2));
    // The view has to keep the pixels alive by itself once the parent's handle is gone.
    parent.reset();
    EXPECT_TRUE(SamePicture(view, PictureOf<Grey16>(1, {12, 13})));
}

TEST(DIBStorage, CutsRowsIntoChunksOfFourMebibytes)
{
    // A chunk holds whole rows only: 4194304 / 8000 gives 524, so 1048 rows fill exactly two
    // chunks. A single row longer than a chunk cannot be stored.
    EXPECT_EQ(AllocateChunkedBits(8000, 1048)->size(), 2U);
    EXPECT_FALSE(AllocateChunkedBits((4 << 20) + 16, 1));

    const auto bitmap = std::make_shared<CDIB>(DIBShape{1000, 1000, 64}, *AllocateChunkedBits(8000, 1000));
    const CDIBBits bits = bitmap->LockBits().value();
    ASSERT_EQ(bits.chunks->size(), 2U);
    EXPECT_EQ(bits.chunks->back().rowCount, 476);

    const RowFunctor row = bits.GetRowFunctor();
    // Of the 1000 rows the first chunk takes 0 to 523 and the second the other 476. Row 523 is
    // therefore the last one before the change of chunk, and row 524 starts the next block.
    EXPECT_EQ(row(523), bits.chunks->front().GetAddress() + 523 * 8000);
    EXPECT_EQ(row(524), bits.chunks->back().GetAddress());
    EXPECT_EQ(row(-1), nullptr);
    EXPECT_EQ(row(1000), nullptr);
}

TEST(DIBStorage, MapsAFileOnFirstUseAndDeletesItWithTheBitmap)
{
    const std::filesystem::path path = "pixels-" + std::to_string(std::random_device()()) + ".tmp";
    const auto fileOf = [&](std::size_t size) {
        std::ofstream(path, std::ios::binary) << "0123456789abcdef";
        return CMappedTempFile(path.u16string(), size);
    };
    const auto lockedRow = [](DIBStorage storage) {
        // The bitmap's only named owner is a temporary that ends with this statement, so the row
        // is read through what the lock result keeps alive.
        const auto bits = std::make_shared<CDIB>(DIBShape{16, 1, 8}, std::move(storage))->LockBits();
        return bits ? std::string(bits->Row(0), bits->Row(0) + 16) : "unlocked";
    };

    EXPECT_EQ(lockedRow(fileOf(16)), "0123456789abcdef");
    EXPECT_FALSE(std::filesystem::exists(path));

    ChunkList chunks;
    chunks.push_back({fileOf(16), 1});
    EXPECT_EQ(lockedRow(std::move(chunks)), "0123456789abcdef");

    Platform::GlobalMemory global = Platform::AllocateGlobalMemory(16);
    std::memset(global.get(), 'g', 16);
    EXPECT_EQ(lockedRow(GlobalBlock{std::move(global)}), std::string(16, 'g'));

    // The file has 16 bytes, so a mapping of 17 must fail. Its file must also be gone afterwards,
    // because the next line expects that nothing is left at the path to map.
    EXPECT_EQ(lockedRow(fileOf(17)), "unlocked");
    EXPECT_EQ(lockedRow(CMappedTempFile(path.u16string(), 16)), "unlocked");
    EXPECT_EQ(lockedRow(Platform::GdiBitmap()), "unlocked");
}

TEST(CDIB, PacksHeaderPaletteAndRowsWithZeroPadding)
{
    for (const PixelFormat format : kPixelFormats) {
        SCOPED_TRACE(format);
        const CDIBPtr picture = NoisePicture(format, {5, 3});
        const std::vector<std::uint8_t> rows = BytesOf(picture);

        // What a document stores after a row's last pixel must not reach the host.
        std::vector<std::uint8_t> dirty = rows;
        // Sets each padding bit of the first row, highest bit of a byte first. With one bit per
        // pixel these are bits 5 to 31 of a 4-byte row.
        for (int bit = 5 * BitsPerPixel(format); bit < 8 * picture->GetStride(); ++bit)
            dirty[bit / 8] |= 0x80 >> bit % 8;
        ASSERT_TRUE(picture->SetBits(dirty));

        CDIBPtr forHost = NewDIB(picture->GetShape(), Placement::ForHost);
        ASSERT_TRUE(forHost->SetBits(picture));
        const std::uint8_t* placedRows = forHost->LockBits()->pixels;

        // The handle is passed by copy here, so the bitmap has a second owner and its memory may
        // not be given away. The last entry of the array below moves the only handle in, and then
        // the block itself can change owner.
        Platform::GlobalMemory whileHeld = CDIB::MoveToGlobalMemory(forHost);
        const Platform::GlobalMemory blocks[] = {
            picture->CopyToGlobalMemory(), ChunkedCopy(picture, 2)->CopyToGlobalMemory(),
            std::move(whileHeld), CDIB::MoveToGlobalMemory(std::move(forHost))};
        const std::size_t rowsOffset = 40 + picture->GetPalette().size_bytes();
        EXPECT_NE(blocks[2].get() + rowsOffset, placedRows) << "a bitmap that is still held is copied";
        // PF_BGRA32 is exempt from keeping its address. Its five pixels take 20 bytes in a 32-byte
        // row, more padding than rounding up to 4 bytes needs.
        EXPECT_TRUE(format == PF_BGRA32 || blocks[3].get() + rowsOffset == placedRows);

        for (const Platform::GlobalMemory& packed : blocks) {
            const auto* palette = reinterpret_cast<const RgbQuad*>(packed.get() + 40);
            const int entries = picture->GetPaletteEntryCount();
            EXPECT_EQ(std::memcmp(packed.get(), &picture->GetHeader(), 40), 0);
            EXPECT_TRUE(std::equal(palette, palette + entries, picture->GetPalette().begin()));
            EXPECT_EQ(std::memcmp(palette + entries, rows.data(), rows.size()), 0);
        }
    }
}

} // namespace
