#pragma once

#include "Common/KRTCore/Dispatch.h"
#include "Common/PImage/core/PixelRows.h"
#include "Common/PImage/filters/resample/DirectionalSharpening.h"
#include "Common/PImage/filters/resample/HighQualityKernels.h"

#include <functional>
#include <vector>

namespace Resample {

/// How a row or a column of the target lies among those of the source.
template <class Weight>
struct EdgeTaps {
    int centre;        ///< The nearest source line.
    float offset;      ///< From that line.
    Weight bell[3];    ///< Of the lines centre - 1 to centre + 1.
    Weight lanczos[5]; ///< Of the lines centre - 2 to centre + 2.
    int farOffset;     ///< The sixth line within the reach of Lanczos-3, from the centre: -3 or 3.
    Weight farLanczos;
};

/// The source rows around one row of the target, and all that can be measured in them without knowing the
/// target's column. That is done once a row, in vector code, and leaves a few products to each sample.
/// A sample is addressed by column × channels + channel.
template <class Layout>
class SourceStrip {
public:
    using Sample = typename Layout::Sample;
    using Weight = WeightFor<Layout>;
    using Taps = EdgeTaps<Weight>;

    explicit SourceStrip(PixelRows<const Layout> source) : m_source(source) {}

    void MoveTo(const Taps& row)
    {
        if (row.centre != m_centre) {
            m_centre = row.centre;
            CopyRows();
            FindExtremes();
        }
        WeighRows(row);
    }

    /// Of the 3 × 3 samples around this one.
    [[nodiscard]] int Highest(int sample) const { return m_highest[sample + kMargin]; }
    [[nodiscard]] int Lowest(int sample) const { return m_lowest[sample + kMargin]; }

    /// How many of the 5 × 5 samples around this one equal either of those.
    [[nodiscard]] int ExtremeCount(int sample) const { return m_extremeCount[sample + kMargin]; }

    /// The central differences around a target pixel, averaged by the bell.
    [[nodiscard]] Vector Gradient(int sample, const Taps& column) const
    {
        return {Average(m_changeX, sample, column), Average(m_changeY, sample, column)};
    }

    /// The same of their magnitudes.
    [[nodiscard]] Vector Activity(int sample, const Taps& column) const
    {
        return {Average(m_activityX, sample, column), Average(m_activityY, sample, column)};
    }

    [[nodiscard]] float Lanczos(int sample, const Taps& column) const
    {
        const Weight* values = &m_lanczos[sample + kMargin];
        Weight sum = 0;
        for (int k = -2; k <= 2; ++k)
            sum += column.lanczos[k + 2] * values[k * kStep];
        return Unscale(sum + column.farLanczos * values[column.farOffset * kStep]);
    }

    [[nodiscard]] Patch PatchAt(int sample) const
    {
        const Neighbourhood at = Neighbours();
        Patch patch;
        for (int r = -2; r <= 2; ++r) {
            for (int k = -2; k <= 2; ++k)
                patch[r + 2][k + 2] = at(sample + kMargin, r, k);
        }
        return patch;
    }

private:
    static constexpr int kReach = 3;
    static constexpr int kStep = Layout::kChannels;
    static constexpr std::ptrdiff_t kMargin = kReach * kStep;

    /// The sample `r` rows and `k` columns from the one at `index` in the middle row.
    struct Neighbourhood {
        const Sample* middle;
        std::ptrdiff_t stride;

        Sample operator()(std::ptrdiff_t index, int r, int k) const
        {
            return middle[r * stride + index + k * kStep];
        }
    };

    /// Measurements run over the margin as well, so the copied rows have it twice.
    [[nodiscard]] std::ptrdiff_t Length() const { return m_source.SamplesPerRow() + 2 * kMargin; }
    [[nodiscard]] std::ptrdiff_t Stride() const { return Length() + 2 * kMargin; }
    [[nodiscard]] Neighbourhood Neighbours() const
    {
        return {&m_rows[kReach * Stride() + kMargin], Stride()};
    }

    static float Unscale(Weight sum)
    {
        constexpr float kUnit = std::is_integral_v<Weight> ? 1 << 2 * kIntWeightBits : 1;
        return static_cast<float>(sum) / kUnit;
    }

    static float Average(const std::vector<Weight>& row, int sample, const Taps& column)
    {
        const Weight* values = &row[sample + kMargin];
        return Unscale(column.bell[0] * values[-kStep] + column.bell[1] * values[0] +
                       column.bell[2] * values[kStep]);
    }

    /// Beyond the source its outermost pixels repeat.
    void CopyRows()
    {
        m_rows.resize((2 * kReach + 1) * Stride());
        auto* to = reinterpret_cast<typename Layout::Pixel*>(m_rows.data());
        for (int r = -kReach; r <= kReach; ++r) {
            const auto* from = m_source[std::clamp(m_centre + r, 0, m_source.Height() - 1)];
            to = std::fill_n(to, 2 * kReach, from[0]);
            to = std::copy_n(from, m_source.Width(), to);
            to = std::fill_n(to, 2 * kReach, from[m_source.Width() - 1]);
        }
    }

    /// row[index] = valueAt(index), margins included.
    template <class Value, class ValueAt>
    void Measure(std::vector<Value>& row, const ValueAt& valueAt) const
    {
        row.resize(Length());
        const auto loop = [valueAt](Value* __restrict values, std::ptrdiff_t length) {
            for (std::ptrdiff_t index = 0; index < length; ++index)
                values[index] = valueAt(index);
        };
        KRTCore::Dispatch(loop, row.data(), Length());
    }

    void FindExtremes()
    {
        const Neighbourhood at = Neighbours();
        const auto extreme = [at](auto better) {
            return [at, better](std::ptrdiff_t index) {
                Sample best = at(index, 0, 0);
                for (int r = -1; r <= 1; ++r) {
                    for (int k = -1; k <= 1; ++k)
                        best = better(at(index, r, k), best) ? at(index, r, k) : best;
                }
                return best;
            };
        };
        Measure(m_highest, extreme(std::greater()));
        Measure(m_lowest, extreme(std::less()));
        Measure(m_extremeCount,
                [at, highest = m_highest.data(), lowest = m_lowest.data()](std::ptrdiff_t index) {
                    Sample count = 0;
#pragma GCC unroll 25
                    for (int i = 0; i < 25; ++i) {
                        const Sample value = at(index, i / 5 - 2, i % 5 - 2);
                        count += (value == highest[index]) | (value == lowest[index]);
                    }
                    return count;
                });
    }

    void WeighRows(const Taps& row)
    {
        const Neighbourhood at = Neighbours();
        const auto averaged = [row](auto difference) {
            return [row, difference](std::ptrdiff_t index) {
                const auto term = [&](int r) {
                    return row.bell[r + 1] * static_cast<Weight>(difference(index, r));
                };
                return term(-1) + term(0) + term(1);
            };
        };
        const auto alongX = [at](std::ptrdiff_t index, int r) { return at(index, r, 1) - at(index, r, -1); };
        const auto alongY = [at](std::ptrdiff_t index, int r) {
            return at(index, r + 1, 0) - at(index, r - 1, 0);
        };
        const auto magnitude = [](auto difference) {
            return [difference](std::ptrdiff_t index, int r) { return std::abs(difference(index, r)); };
        };
        Measure(m_changeX, averaged(alongX));
        Measure(m_changeY, averaged(alongY));
        Measure(m_activityX, averaged(magnitude(alongX)));
        Measure(m_activityY, averaged(magnitude(alongY)));
        Measure(m_lanczos, [at, row](std::ptrdiff_t index) {
            Weight sum = 0;
            for (int r = -2; r <= 2; ++r)
                sum += row.lanczos[r + 2] * at(index, r, 0);
            return sum + row.farLanczos * at(index, row.farOffset, 0);
        });
    }

    PixelRows<const Layout> m_source;
    int m_centre = -1;
    std::vector<Sample> m_rows;
    std::vector<Sample> m_highest, m_lowest, m_extremeCount;
    std::vector<Weight> m_changeX, m_changeY, m_activityX, m_activityY, m_lanczos;
};

} // namespace Resample
