#pragma once

#include "Common/PImage/core/CDIBPtr.h"
#include "Common/PImage/core/Geometry.h"
#include "develop/settings/CDevelopParamBase.h"
#include "develop/settings/Comparisons.h"

#include <cstdint>
#include <string>
#include <vector>

struct CDevelopRedEyeParams final : CDevelopParamBase {
    std::vector<DoublePoint> points;
    std::vector<double> firstValues; ///< Compared with no tolerance, like the next.
    std::vector<double> secondValues;

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopRedEyeParams& other) const;
};

struct CDevelopCloneHealParams final : CDevelopParamBase {
    std::vector<std::u16string> strings;

    // Not compared, and in this kind alone neither is the revision.
    CDIBPtr bitmap;
    Rect rectangle;
    std::int64_t value4 = 0;
    std::int64_t value5 = 0;

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopCloneHealParams& other) const;
};
