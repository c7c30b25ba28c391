#pragma once

#include "Common/KRTCore/Progress.h"
#include "Common/PImage/core/CDIBPtr.h"

#include <vector>

/// A bitmap split into detail bands over a coarse residual. Level 0 has the bitmap's size, and each further
/// level half that of the one below, rounded up. All have the bitmap's depth: 8, 16 (grey), 24, 32 or 64
/// bits.
class CLaplacianPyramid {
public:
    enum class Direction { Subtract, Add };

    /// The sample that stands for no detail in a band of that layout. A band reaches equally far to either
    /// side of it, so Expand never stores the layout's maximum.
    template <class Layout>
    static constexpr int kBias = Layout::kMax / 2;

    /// A smoothed copy of half the size. Empty for a level less than two pixels wide or high.
    [[nodiscard]] static CDIBPtr Reduce(const CDIBPtr& level, const KRTCore::Progress& progress);

    /// Enlarges `coarse`, less the bias, to twice its size and subtracts it from or adds it to `fine`.
    [[nodiscard]] static bool Expand(const CDIBPtr& coarse, const CDIBPtr& fine, Direction direction,
                                     const KRTCore::Progress& progress);

    /// Makes the source itself level 0 and reduces it until there are `count` levels.
    /// A failure leaves the pyramid empty.
    [[nodiscard]] bool BuildGaussian(const CDIBPtr& source, int count, const KRTCore::Progress& progress);

    /// The same, and then turns every level but the top into its detail band. That overwrites the source.
    [[nodiscard]] bool Build(const CDIBPtr& source, int count, const KRTCore::Progress& progress);

    /// Adds the top level into the band below it, and returns that as the new top.
    [[nodiscard]] CDIBPtr CollapseTop(const KRTCore::Progress& progress);

    /// Puts a bitmap of the same size and format in the place of the top level, which must exist.
    void ReplaceTop(CDIBPtr level) { m_levels.back() = std::move(level); }

    /// Empty for an index without a level.
    [[nodiscard]] CDIBPtr GetLevel(int index) const;
    [[nodiscard]] int GetLevelCount() const { return static_cast<int>(m_levels.size()); }
    void Clear() { m_levels.clear(); }

private:
    std::vector<CDIBPtr> m_levels;
};
