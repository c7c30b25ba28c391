#pragma once

#include "develop/settings/CDevelopParamBase.h"
#include "develop/settings/PointCurve.h"

#include <array>
#include <cstdint>

struct CDevelopExposureParams final : CDevelopParamBase {
    int value1 = 0;
    double value2 = 0.0;
    double value3 = 0.0;
    double value4 = 0.0;
    int value5 = 0;
    int value6 = 0;
    int value7 = 255;
    int value8 = 0;
    int value9 = 0;
    double value10 = 0.0;
    int value11 = 50;
    int value12 = 0;

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopExposureParams& other) const;
};

struct CDevelopWhiteBalanceParams final : CDevelopParamBase {
    int mode = 1;
    int firstMode0Value = 4990; ///< Compared only in mode 0, like the next.
    int secondMode0Value = 0;
    int value4 = 100;

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopWhiteBalanceParams& other) const;
};

struct ToneCurveChannel {
    PointCurve curve;
    int blackPoint = 0;
    double gamma = 0.0;
    int whitePoint = 0;

    [[nodiscard]] bool IsEqual(const ToneCurveChannel& other) const;
};

/// What a tone curve's channels hold after Reset. Any other value leaves them all zero.
enum class ToneCurveKind { Diagonal = 0, NoPoints = 1 };

struct CDevelopToneCurveParams final : CDevelopParamBase {
    int value1 = 0; ///< Not compared.
    std::array<ToneCurveChannel, 4> channels;
    ToneCurveKind kind; ///< Not compared, and kept by Reset.

    CDevelopToneCurveParams() : CDevelopToneCurveParams(ToneCurveKind::Diagonal) {}
    explicit CDevelopToneCurveParams(ToneCurveKind curveKind);

    void Reset() override { *this = CDevelopToneCurveParams(kind); }
    [[nodiscard]] bool IsEqual(const CDevelopToneCurveParams& other) const;
};

struct CDevelopLightingParams final : CDevelopParamBase {
    using Table = std::array<double, 256>;

    static constexpr int kAnyMode = -1;
    static constexpr int kTableMode = 1;
    static constexpr Table kNeutralTable = [] {
        Table table;
        table.fill(1.0);
        return table;
    }();

    int modeTolerance = kAnyMode; ///< Not compared itself; see IsEqual.
    int mode = kTableMode;
    Table tableA = kNeutralTable; ///< Compared only in table mode, like the next.
    Table tableB = kNeutralTable;
    int value5 = 0;
    double value6 = 0.0; ///< Compared only outside table mode, like the next two.
    double value7 = 0.0;
    double value8 = 0.0;

    // Not compared.
    std::int64_t value9 = 0;
    std::int64_t value10 = 0;
    int value11 = 0;
    std::array<std::int64_t, 16> values12 = {};
    std::array<std::int64_t, 16> values13 = {};
    int value14 = 1;
    int value15 = 1;
    std::int64_t value16 = 0;
    std::int64_t value17 = 0;
    double value18 = 1.0;
    double value19 = 1.0;
    int value20 = 1;
    int value21 = 1;

    void Reset() override { RestoreDefaults(*this); }

    /// One-sided on purpose: the modes may differ when the tolerance of `other` is kAnyMode, and this
    /// object's mode then decides which fields are compared.
    [[nodiscard]] bool IsEqual(const CDevelopLightingParams& other) const;
};
