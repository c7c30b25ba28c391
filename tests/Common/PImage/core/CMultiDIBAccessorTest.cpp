/*
 * Locks a list of masks, each with an amount and an element index, and reads their rows by
 * position. Entries whose mask is null or cannot be locked vanish whole, so later entries move up
 * with their own values; Release gives up the handles.
 */
#include "Common/PImage/core/CMultiDIBAccessor.h"

#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

namespace {

TEST(CMultiDIBAccessor, DropsAMaskThatCannotBeLockedWithItsWholeEntry)
{
    const CDIBPtr unlockable = std::make_shared<CDIB>(DIBShape{1, 3, 8}, Platform::GdiBitmap());
    const CDIBPtr plain = PictureOf<Grey8>(1, {1, 2, 3});
    const CDIBPtr chunked = ChunkedCopy(PictureOf<Grey8>(1, {4, 5, 6}), 2);

    CMultiDIBAccessor accessor;
    accessor.SetEntries({{plain, 10, 0}, {unlockable, 20, 1}, {nullptr, 30, 2}, {chunked, 40, 5}});
    accessor.Add();
    accessor.Add(); // Locking again adds nothing.

    ASSERT_EQ(accessor.GetMaskCount(), 2);
    EXPECT_EQ(accessor.GetEntry(1).localAmount, 40);
    EXPECT_EQ(accessor.GetEntry(1).elementIndex, 5);
    // Position 1 is now the chunked mask, and its row 2 lies in the second chunk.
    EXPECT_EQ(*accessor.GetRow(0, 1), 2);
    EXPECT_EQ(*accessor.GetRow(1, 2), 6);
    EXPECT_EQ(accessor.GetRow(1, 3), nullptr);

    accessor.Release();
    EXPECT_EQ(accessor.GetMaskCount(), 0);
    EXPECT_EQ(plain.use_count(), 1);
}

} // namespace
