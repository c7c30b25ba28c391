#pragma once

#include "Common/KRTCore/Rounding.h"

/// Told how far some work has come. Returning 0 asks the work to stop.
using ProgressCallback = int (*)(void* user, int done, int total);

namespace KRTCore {

/// Where a piece of work reports to, and its share of the caller's scale from 0 to 1.
/// Whatever reports answers false when the work is to stop.
struct Progress {
    ProgressCallback callback = nullptr;
    void* user = nullptr;
    double start = 0.0;
    double end = 1.0;

    bool operator==(const Progress&) const = default;

    [[nodiscard]] bool Report(int done, int total) const
    {
        return !callback || callback(user, done, total) != 0;
    }

    /// The place on the caller's scale at which `fraction` of this work is done.
    [[nodiscard]] double At(double fraction) const { return fraction * (end - start) + start; }

    /// The part of this work between two fractions of it.
    [[nodiscard]] Progress Stage(double from, double to) const { return {callback, user, At(from), At(to)}; }

    /// Reports (percent, 100) for that place, rounded down.
    [[nodiscard]] bool ReportPercent(double fraction) const
    {
        return Report(Truncate(At(fraction) * 100), 100);
    }

    /// For the row loop: reports the percent reached after every one of `count` rows.
    [[nodiscard]] auto PercentAfterEachRow(int count) const
    {
        return [*this, count](int row) { return ReportPercent(static_cast<double>(row + 1) / count); };
    }

    /// For the row loop: reports (row + offset, total) after every row.
    [[nodiscard]] auto EachRow(int total, int offset = 0) const
    {
        return [*this, total, offset](int row) { return Report(row + offset, total); };
    }

    /// The same after rows 0, 10, 20 and so on.
    [[nodiscard]] auto EveryTenthRow(int total, int offset = 0) const
    {
        return [report = EachRow(total, offset)](int row) { return row % 10 != 0 || report(row); };
    }

    /// For the row loop: reports (percent, 100) after each of `count` rows that brings the caller's scale to
    /// a new whole percent.
    [[nodiscard]] auto RisingPercent(int count) const
    {
        return [*this, count](int row) {
            const int before = RoundHalfAway(At(static_cast<double>(row) / count) * 100);
            const int after = RoundHalfAway(At(static_cast<double>(row + 1) / count) * 100);
            return after <= before || Report(after, 100);
        };
    }
};

} // namespace KRTCore
