#pragma once

#include "Common/KRTCore/Progress.h"

namespace sharpen {

/// The stages of a run, in order. Each has a fifth of the caller's range, whether the others run or not.
enum class Stage { Planes, Blur, Luminance, EdgeMeasurement, EdgeMix };

[[nodiscard]] inline KRTCore::Progress ProgressOf(Stage stage, const KRTCore::Progress& run)
{
    const double checkpoints[] = {run.start, run.At(0.2), run.At(0.4), run.At(0.6), run.At(0.8), run.end};
    const auto index = static_cast<int>(stage);
    return {run.callback, run.user, checkpoints[index], checkpoints[index + 1]};
}

/// For the row loop: reports the percent at which a row starts, for the rows that `interval` divides.
[[nodiscard]] inline auto StageReporter(Stage stage, const KRTCore::Progress& run, int height,
                                        int interval = 10)
{
    return [progress = ProgressOf(stage, run), height, interval](int row) {
        return row % interval != 0 || progress.ReportPercent(static_cast<double>(row) / height);
    };
}

} // namespace sharpen
