/*
 * Builds the default tone-curve channels and compares the exposure, white balance, tone curve and
 * lighting settings. Where a mode selects the fields in use, the mode is checked first and the
 * idle fields are passed over.
 */
#include "develop/settings/ToneParams.h"

#include "develop/settings/Comparisons.h"

#include <algorithm>

namespace {

ToneCurveChannel DefaultChannel(ToneCurveKind kind)
{
    // An enum can hold a value outside its enumerators; such a kind gets zeros, gamma included,
    // instead of 0, 1.0 and 255.
    if (kind != ToneCurveKind::Diagonal && kind != ToneCurveKind::NoPoints)
        return {};

    return {.curve = kind == ToneCurveKind::Diagonal ? PointCurve::Line(0.0, 1.0) : PointCurve(),
            .blackPoint = 0,
            .gamma = 1.0,
            .whitePoint = 255};
}

} // namespace

bool CDevelopExposureParams::IsEqual(const CDevelopExposureParams& other) const
{
    using P = CDevelopExposureParams;
    return HasSameState(other) &&
           FieldsMatch(*this, other, &P::value1, &P::value2, &P::value3, &P::value4, &P::value5, &P::value6,
                       &P::value7, &P::value8, &P::value9, &P::value10, &P::value11, &P::value12);
}

bool CDevelopWhiteBalanceParams::IsEqual(const CDevelopWhiteBalanceParams& other) const
{
    using P = CDevelopWhiteBalanceParams;
    // Once the modes match, one side's mode decides for both: in mode 1, values of 4990 and 5200
    // still compare equal.
    return HasSameState(other) && FieldsMatch(*this, other, &P::mode, &P::value4) &&
           (mode != 0 || FieldsMatch(*this, other, &P::firstMode0Value, &P::secondMode0Value));
}

bool ToneCurveChannel::IsEqual(const ToneCurveChannel& other) const
{
    using P = ToneCurveChannel;
    return curve.IsEqual(other.curve) && FieldsMatch(*this, other, &P::blackPoint, &P::gamma, &P::whitePoint);
}

CDevelopToneCurveParams::CDevelopToneCurveParams(ToneCurveKind curveKind) : kind(curveKind)
{
    // Filled in the body because channels is declared before kind and so is initialised before it.
    channels.fill(DefaultChannel(kind));
}

bool CDevelopToneCurveParams::IsEqual(const CDevelopToneCurveParams& other) const
{
    return HasSameState(other) && std::ranges::equal(channels, other.channels, &ToneCurveChannel::IsEqual);
}

bool CDevelopLightingParams::IsEqual(const CDevelopLightingParams& other) const
{
    using P = CDevelopLightingParams;
    if (!HasSameState(other) || value5 != other.value5)
        return false;
    // With mode 1 here and mode 0 in other, a modeTolerance of -1 in other lets the comparison go
    // on, and the tables decide.
    if (mode != other.mode && other.modeTolerance != kAnyMode)
        return false;
    if (mode == kTableMode)
        return ListsNearlyEqual(tableA, other.tableA) && ListsNearlyEqual(tableB, other.tableB);
    return FieldsMatch(*this, other, &P::value6, &P::value7, &P::value8);
}
