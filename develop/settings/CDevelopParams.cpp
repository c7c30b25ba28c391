/*
 * Compares whole sets of develop adjustments, clones them and picks the mask to show. A comparison
 * goes through the leading value, then each adjustment by its own rule, then the six groups in
 * order, and stops at the first difference.
 */
#include "develop/settings/CDevelopParams.h"

#include <algorithm>

namespace {

template <class... Members>
bool MembersEqual(const CDevelopParams& a, const CDevelopParams& b, Members CDevelopParams::*... members)
{
    // The left-hand record is the one whose IsEqual runs, so swapping a and b can change the
    // answer where a kind's rule is one-sided.
    return ((a.*members).IsEqual(b.*members) && ...);
}

CDIBPtr ShownMask(const CSelectiveAdjustmentGroup& group)
{
    // An index of -1 covers both a disabled group and one with no element to show, and must be
    // caught before indexing.
    const int index = group.FindFirstActive();
    return index >= 0 ? group.elements[index].mask : nullptr;
}

} // namespace

bool CDevelopParams::Equals(const CDevelopParams& other) const
{
    using P = CDevelopParams;
    return leadingValue == other.leadingValue &&
           MembersEqual(*this, other, &P::exposure, &P::whiteBalance, &P::advancedHsl, &P::colourWheel,
                        &P::toneWheel, &P::blackAndWhite, &P::colourProfile, &P::firstToneCurve,
                        &P::secondToneCurve, &P::lighting, &P::sharpening, &P::noiseReduction, &P::skinTune,
                        &P::lut, &P::chromaticAberration, &P::lensDistortion, &P::rotation, &P::perspective,
                        &P::vignette, &P::postCropVignette, &P::softFocus, &P::crossProcess, &P::crop,
                        &P::redEye, &P::cloneHeal, &P::splitTone) &&
           std::ranges::equal(groups, other.groups, &CSelectiveAdjustmentGroup::IsEqual);
}

bool CDevelopParams::IsEqual(const CFilterParams* other) const
{
    const auto* theirs = ParamsAs<CDevelopParams>(other);
    return theirs && Equals(*theirs);
}

std::unique_ptr<CFilterParams> CDevelopParams::Clone() const
{
    return std::make_unique<CDevelopParams>(*this);
}

CDIBPtr CDevelopParams::GetSelectiveMask(bool useGroup4, bool useGroup5, bool useGroup6,
                                         Bgr24::Pixel* colour8, Rgba64::Pixel* colour16) const
{
    // Later groups win: with all three flags set and masks to show in groups 4 and 5, the one from
    // group 5 is returned.
    CDIBPtr mask = useGroup6 ? ShownMask(Group(6)) : nullptr;
    if (!mask && useGroup5)
        mask = ShownMask(Group(5));
    if (!mask && useGroup4)
        mask = ShownMask(Group(4));

    if (mask && colour8 && colour16) {
        // Multiplying by 256 widens each channel, so 255 becomes 65280; the fourth component is
        // set to 0.
        const PackedColour colour = Group(1).overlayColour;
        *colour8 = MakePixel<Bgr24>(colour.Red(), colour.Green(), colour.Blue());
        *colour16 = MakePixel<Rgba64>(colour.Red() * 256, colour.Green() * 256, colour.Blue() * 256, 0);
    }
    return mask;
}
