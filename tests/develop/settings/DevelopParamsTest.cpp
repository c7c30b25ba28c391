/*
 * Checks how develop settings are compared, reset and cloned. The comparison tests share a fixture
 * that starts from populated settings, nudges one field at a time, asks Equals from both sides and
 * puts the field back, so that changes do not add up. The reset and clone tests build their own
 * settings and lean on the same Equals; fields that it passes over, such as bitmaps and transient
 * values, are checked directly.
 */
#include "develop/settings/CDevelopParams.h"

#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <tuple>

namespace {

using Params = CDevelopParams;

// The pointers lead into p itself, so they hold only while p lives. The adjustment groups are not
// among them; a test that wants those adds them from p.groups.
std::vector<CDevelopParamBase*> KindsOf(Params& p)
{
    return {&p.exposure,
            &p.whiteBalance,
            &p.advancedHsl,
            &p.colourWheel,
            &p.toneWheel,
            &p.blackAndWhite,
            &p.colourProfile,
            &p.firstToneCurve,
            &p.secondToneCurve,
            &p.lighting,
            &p.sharpening,
            &p.noiseReduction,
            &p.skinTune,
            &p.lut,
            &p.chromaticAberration,
            &p.lensDistortion,
            &p.rotation,
            &p.perspective,
            &p.vignette,
            &p.postCropVignette,
            &p.softFocus,
            &p.crossProcess,
            &p.crop,
            &p.redEye,
            &p.cloneHeal,
            &p.splitTone};
}

/// Settings with something in every list, so that there is something to change.
Params Populated()
{
    Params p;
    p.colourProfile.profileName = {u"Neutral"};
    p.colourWheel.processor.entries.resize(1);
    p.lut.tableValues = {0.5F};
    p.redEye.points = {{0.5, 0.5}};
    p.redEye.firstValues = p.redEye.secondValues = {1.0};
    p.cloneHeal.strings = {u"stroke"};
    p.Group(6).elements.resize(1);
    return p;
}

/// Changes one field at a time, and sees whether the comparison notices, from either side.
class Comparison : public testing::Test {
protected:
    // Value is deduced from the step and the pointers alike, so a step must have the field's exact
    // type, such as 1U for an unsigned field. The copy is taken on entry: whatever a test set up
    // beforehand is on both sides, and only the stepped field differs.
    template <class Value>
    void Expect(bool equal, Value step, std::initializer_list<Value*> fields)
    {
        const Params before = p;
        for (Value* const& field : fields) {
            SCOPED_TRACE(testing::Message() << "step " << step << ", field " << &field - fields.begin());
            // Small types are added as int, hence the cast. For a bool, true + true is cast back
            // to true, so a step of true changes only a field that was false; one already true
            // would look ignored.
            const Value kept = std::exchange(*field, static_cast<Value>(*field + step));
            EXPECT_EQ(p.Equals(before), equal);
            EXPECT_EQ(before.Equals(p), equal);
            *field = kept;
        }
    }

    template <class Value>
    void Noticed(Value step, std::initializer_list<Value*> fields)
    {
        Expect(false, step, fields);
    }

    template <class Value>
    void Ignored(Value step, std::initializer_list<Value*> fields)
    {
        Expect(true, step, fields);
    }

    template <class Value>
    void Tolerated(Value small, Value large, std::initializer_list<Value*> fields)
    {
        Ignored(small, fields);
        Noticed(large, fields);
    }

    // Must stay first: members are initialised in declaration order, and the references below
    // point into it. Growing the list of elements or wheel entries may leave those references
    // dangling, so tests that append there do so on a copy.
    Params p = Populated();
    SelectiveAdjustment& element = p.Group(6).elements[0];
    ColorWheelEntry& entry = p.colourWheel.processor.entries[0];
    ToneCurveChannel& channel = p.secondToneCurve.channels[3];
    PointCurve& hslCurve = p.advancedHsl.curves[2];
};

TEST(DoublesNearlyEqual, IsRelativeWithAFloorNextToZero)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // The tolerance is about 1e-5 of the values' size: 1.0 accepts a difference of 0.00001 but not
    // 0.0000101, and 1e9 accepts 1000, which is only 1e-6 of it. Infinity is a case of its own, as
    // infinity minus infinity is NaN.
    const std::tuple<double, double, bool> cases[] = {
        {1.0, 1.00001, true},         {1.0, 1.0000101, false}, {-1e9, -1e9 - 1e3, true},
        {-1.0, 1.0, false},           {0.0, 1e-38, true},      {0.0, 1e-30, false},
        {kInfinity, kInfinity, true}, {kInfinity, 1.0, false}, {kNaN, kNaN, false}};
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(DoublesNearlyEqual(a, b), equal) << a << ' ' << b;
        EXPECT_EQ(DoublesNearlyEqual(b, a), equal) << b << ' ' << a;
    }
}

TEST_F(Comparison, SeesTheStateOfEveryMemberButOneRevision)
{
    std::vector<CDevelopParamBase*> members = KindsOf(p);
    for (CSelectiveAdjustmentGroup& group : p.groups)
        members.push_back(&group);

    for (std::size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(i);
        Noticed(true, {&members[i]->enabled});
        // Equality is expected for cloneHeal alone: its revision is passed over, while a changed
        // revision in another kind or in a group makes the settings differ.
        Expect(members[i] == &p.cloneHeal, 1, {&members[i]->revision});
    }
}

TEST_F(Comparison, SeesAnyChangeInAnExactField)
{
    Noticed(1, {&p.leadingValue,
                &p.exposure.value7,
                &p.exposure.value12,
                &p.whiteBalance.mode,
                &p.whiteBalance.value4,
                &channel.curve.pointCount,
                &channel.blackPoint,
                &channel.whitePoint,
                &p.lighting.value5,
                &p.advancedHsl.bands[4][7],
                &p.advancedHsl.value16,
                &hslCurve.pointCount,
                &p.blackAndWhite.bands[2][7],
                &p.colourWheel.value3,
                &entry.ints[5],
                &p.skinTune.value3,
                &p.splitTone.values[4],
                &p.lut.value7,
                &p.crossProcess.value17,
                &p.sharpening.values[4],
                &p.noiseReduction.value1,
                &p.crop.value8,
                &p.rotation.value1,
                &p.perspective.values[3],
                &p.lensDistortion.value2,
                &p.chromaticAberration.values[4],
                &p.vignette.values[1],
                &element.setting,
                &element.localAmount,
                &element.bands[3][7]});
    Noticed(1U, {&p.crossProcess.colour.value, &p.Group(1).overlayColour.value});
    // Steps this small survive only next to zero: added to 1.0F, 1e-20F would be rounded away and
    // the field would seem ignored.
    Noticed(1e-20F, {&p.toneWheel.processor.triples[2][2], &entry.value9, &element.value9, &element.value10});
    Noticed(1e-12, {&p.redEye.firstValues[0], &p.redEye.secondValues[0]});
    Noticed(true, {&p.lensDistortion.useProfile, &element.enabled});
}

TEST_F(Comparison, GivesEachNumberItsOwnTolerance)
{
    // A relative tolerance needs a value away from zero. At 0.5, 1e-5 of the value is 5e-6, so the
    // step of 1e-6 passes and 2e-5 does not; at 0 even the small step would be noticed.
    p.exposure.value10 = p.lighting.tableA[0] = p.crossProcess.value1 = p.rotation.value2 = 0.5;
    Tolerated(1e-6, 2e-5,
              {&p.exposure.value10, &channel.curve.x[1], &channel.curve.y[1], &channel.gamma,
               &p.lighting.tableA[0], &p.lighting.tableB[255], &hslCurve.y[0], &p.crossProcess.value1,
               &p.noiseReduction.value8, &p.softFocus.values[3], &p.crop.rectangle[2], &p.rotation.value2,
               &p.postCropVignette.values[1]});
    Tolerated(1e-6F, 1e-4F, {&p.lut.tableValues[0]});
    Tolerated(0.0009, 0.0011, {&p.redEye.points[0].x, &p.redEye.points[0].y});
    Tolerated(0.0009F, 0.0011F, {&entry.value1, &entry.value2, &element.curveSet.curves[3][1].y});

    // An element's tolerance is absolute: wider than the relative one at 0, and narrower at 1000.
    element.adjustmentB = 1000.0;
    // At 1000 a relative 1e-5 would allow 0.01, so the step of 2e-5 would go unnoticed there.
    Tolerated(9e-6, 2e-5, {&element.adjustmentA, &element.adjustmentB});
}

TEST_F(Comparison, LeavesOutTheFieldsThatAreOnlyCarried)
{
    Ignored(1, {&p.firstRow, &p.firstToneCurve.value1, &p.lighting.modeTolerance, &p.lighting.value21,
                &p.colourWheel.value2, &p.colourWheel.processor.value1, &p.chromaticAberration.value6,
                &p.noiseReduction.colourLevels[1].iterations, &p.cloneHeal.rectangle.right,
                &p.Group(4).maskArea.right, &p.Group(4).selectiveArea.right, &element.extraInts[0]});
    Ignored(1.0, {&channel.curve.x[2], &hslCurve.y[2], &p.lighting.value18, &p.noiseReduction.value9,
                  &p.chromaticAberration.lastValues[0]});
    // The two wheels are read differently: the triples count for the tone wheel but not for the
    // colour wheel, and the entries the other way round.
    Ignored(1.0F, {&p.colourWheel.processor.triples[0][0]});
    Ignored(std::uint8_t{1}, {&p.advancedHsl.tables[0][0], &element.curveSet.tables[0][0]});
    Ignored(true, {&element.active, &element.overlay});

    p.firstToneCurve.kind = ToneCurveKind::NoPoints;
    p.toneWheel.processor.entries.resize(1);
    p.cloneHeal.bitmap = element.mask = element.secondMask = NoisePicture(PF_GREY8, {1, 1});
    element.colourEntries.resize(1);
    p.transientValue = 1;
    EXPECT_TRUE(p.Equals(Populated()));
}

TEST_F(Comparison, ReadsSomeFieldsOnlyInOneMode)
{
    // The first pass sets modes that leave the extra fields unread, the second modes that read
    // them. Lighting trades one set for another: mode 1 reads the tables, mode 0 reads value6 and
    // value8 instead.
    for (const bool switched : {false, true}) {
        SCOPED_TRACE(switched);
        p.whiteBalance.mode = p.lighting.mode = switched ? 0 : 1;
        p.crop.switch7 = !switched;
        p.lensDistortion.useProfile = switched;
        // kAnyIndex matches a different index from either side, so the step of 4 passes; starting
        // from 2, the stepped 6 is a difference.
        p.advancedHsl.index = switched ? 2 : CDevelopAdvancedHSLParams::kAnyIndex;

        Expect(!switched, 4,
               {&p.whiteBalance.firstMode0Value, &p.whiteBalance.secondMode0Value, &p.crop.value9,
                &p.crop.value10, &p.advancedHsl.index});
        Expect(!switched, 1e-9, {&p.lensDistortion.profile.value7, &p.lighting.value6, &p.lighting.value8});
        Expect(switched, 1.0, {&p.lighting.tableA[9], &p.lighting.tableB[9]});
    }
}

TEST_F(Comparison, SeesTheLengthOfListsAndTheCaseOfTexts)
{
    // Filling the profile name with x leaves no terminator, so the comparison has to stop at the
    // end of the array.
    void (*const changes[])(Params&) = {
        [](Params& q) { q.colourProfile.profileName[0] = u'n'; },
        [](Params& q) { q.colourProfile.profileName.fill(u'x'); },
        [](Params& q) { q.colourWheel.processor.entries.emplace_back(); },
        [](Params& q) { q.lut.tableValues.push_back(0.5F); },
        [](Params& q) { q.lut.tableName = u"Warm"; },
        [](Params& q) { q.redEye.points.clear(); },
        [](Params& q) { q.cloneHeal.strings[0][0] = u'S'; },
        [](Params& q) { q.cloneHeal.strings.emplace_back(); },
        [](Params& q) { q.Group(6).elements.emplace_back(); },
        [](Params& q) { q.Group(6).elements[0].names.emplace_back(); },
    };
    for (const auto& change : changes) {
        Params changed = p;
        change(changed);
        EXPECT_FALSE(changed.Equals(p) || p.Equals(changed)) << &change - changes;
    }

    p.colourProfile.profileName[100] = u'x'; // Past the terminator.
    EXPECT_TRUE(p.Equals(Populated()));
}

TEST_F(Comparison, ReadsNoMorePointsThanACurveHolds)
{
    // A curve holds 256 points. A negative count reads none, so a change at index 255 goes unseen;
    // 257 and INT_MAX are held to 256, so index 255 is still compared.
    for (const int count : {INT_MIN, -1, 257, INT_MAX}) {
        channel.curve.pointCount = hslCurve.pointCount = count;
        Ignored(0.0, {&channel.gamma});
        Expect(count < 0, 1.0, {&channel.curve.y[255], &hslCurve.x[255]});
    }
}

TEST_F(Comparison, OfLightingIsOneSided)
{
    Params other = p;
    // In mode 2, other reads value6 and sees the 1.0; p is in a mode that does not read it. The
    // answer depends on the side asked, so the fixture's two-way check cannot be used here.
    other.lighting.mode = 2;
    other.lighting.value6 = 1.0;
    EXPECT_TRUE(p.Equals(other));
    EXPECT_FALSE(other.Equals(p)) << "the receiver's mode chooses the fields";

    other.lighting.value6 = 0.0;
    // The modes still differ. p accepts that by the tolerance in other, which is untouched; other
    // is judged by the 0 now in p and refuses.
    p.lighting.modeTolerance = 0;
    EXPECT_TRUE(p.Equals(other));
    EXPECT_FALSE(other.Equals(p)) << "only the argument's tolerance counts";
}

TEST(DevelopReset, RestoresEveryKindAndKeepsFourEnabled)
{
    Params p = Populated();
    p.exposure.value7 = p.advancedHsl.value14 = p.blackAndWhite.value4 = p.colourWheel.value2 = 1;
    p.colourWheel.value3 = p.secondToneCurve.channels[0].blackPoint = p.noiseReduction.value1 = 7;
    p.toneWheel.processor.triples[0][0] = 1.0F;
    p.lensDistortion.profile.texts[0] = u"50 mm";
    p.noiseReduction.colourLevels[1] = {.reserved = 4.0};
    p.cloneHeal.bitmap = NoisePicture(PF_GREY8, {1, 1});
    for (CDevelopParamBase* kind : KindsOf(p)) {
        kind->enabled = true;
        kind->revision = 1;
        kind->Reset();
    }

    Params expected;
    // These four keep their enabled flag through Reset, and the two wheels keep processor contents
    // as well: the colour wheel its entry, the tone wheel its triple.
    expected.advancedHsl.enabled = expected.blackAndWhite.enabled = true;
    expected.colourWheel.enabled = expected.toneWheel.enabled = true;
    expected.colourWheel.processor.entries.resize(1);
    expected.toneWheel.processor.triples[0][0] = 1.0F;
    expected.Group(6).elements.resize(1);
    EXPECT_TRUE(p.Equals(expected));

    // Equals does not show these results, so they are checked one by one. The noise level is reset
    // only in part: reserved keeps the 4.0 given above while the other fields return to fixed
    // values.
    EXPECT_EQ(p.colourWheel.value2, -1);
    EXPECT_TRUE(p.lensDistortion.profile.IsEqual({}));
    EXPECT_EQ(p.noiseReduction.colourLevels[1], (NoiseLevelSettings{1.0, 0.0, 0.0, 4.0, 0.8, 2, 5}));
    EXPECT_FALSE(p.cloneHeal.bitmap);
    EXPECT_GT(p.lut.tableValues.capacity(), 0U);
}

TEST(DevelopReset, FillsAToneCurveByItsKind)
{
    // Each row is a kind, then the point count, gamma and white point expected. Kind 0 gets a
    // two-point curve whose second y is 1.0, kind 1 has no points but keeps gamma 1.0 and white
    // 255, and kind 2 has zero for all three.
    const std::tuple<int, int, double, int> cases[] = {{0, 2, 1.0, 255}, {1, 0, 1.0, 255}, {2, 0, 0.0, 0}};
    for (const auto& [kind, pointCount, gamma, whitePoint] : cases) {
        CDevelopToneCurveParams curve;
        curve.kind = static_cast<ToneCurveKind>(kind);
        curve.Reset();

        EXPECT_EQ(static_cast<int>(curve.kind), kind);
        const ToneCurveChannel& last = curve.channels[3];
        EXPECT_EQ(std::tie(last.curve.pointCount, last.gamma, last.whitePoint),
                  std::tie(pointCount, gamma, whitePoint));
        EXPECT_EQ(last.curve.y[1], kind == 0 ? 1.0 : 0.0);
    }
}

TEST(DevelopReset, OfTheContainerOrAGroupKeepsEveryAdjustment)
{
    Params p = Populated();
    p.firstRow = 3;
    p.Reset();
    p.Group(6).Reset();
    EXPECT_EQ(p.firstRow, 0);
    EXPECT_TRUE(p.Equals(Populated()));
}

TEST(DevelopClone, SharesOnlyBitmaps)
{
    const CDIBPtr bitmap = NoisePicture(PF_GREY8, {1, 1});
    Params source = Populated();
    source.cloneHeal.bitmap = source.Group(6).elements[0].mask = bitmap;
    source.transientValue = source.firstRow = 5;

    auto clone = source.Clone();
    auto& copy = dynamic_cast<Params&>(*clone);
    EXPECT_TRUE(source.IsEqual(&copy));
    EXPECT_FALSE(source.IsEqual(nullptr));
    EXPECT_FALSE(source.IsEqual(&source.toneWheel.processor));
    EXPECT_EQ(copy.transientValue, 0);
    EXPECT_EQ(copy.firstRow, 5);
    // One handle is the local one, two are in the source and two in the clone, so destroying the
    // clone brings the count back to three.
    EXPECT_EQ(bitmap.use_count(), 5);

    copy.lensDistortion.profile.value7 = 1.0;
    copy.Group(6).elements[0].localAmount = 1;
    EXPECT_TRUE(source.lensDistortion.profile.IsEqual({}));
    EXPECT_FALSE(source.IsEqual(&copy));

    clone.reset();
    EXPECT_EQ(bitmap.use_count(), 3);
}

TEST(AdvancedColorProcessor, ACopyDropsThreeFieldsOfWhichOneIsCompared)
{
    CAdvancedColorProcessorParams source;
    source.value17 = 5;
    source.value26 = 3;
    source.floatLists[4] = {0.25F};
    EXPECT_TRUE(source.IsEqual(source.Clone().get()));

    // value18 is compared but not copied, so an object whose value18 was changed is unequal to its
    // own clone.
    source.value18 = 7;
    EXPECT_FALSE(source.IsEqual(source.Clone().get()));

    CAdvancedColorProcessorParams assigned;
    // Starting from 9 shows that assignment sets these to -1, 0 and 0: it neither copies them nor
    // leaves the target's own.
    assigned.value17 = 9;
    assigned.value18 = 9;
    assigned.value26 = 9;
    assigned = source;
    EXPECT_EQ((std::array<int, 3>{assigned.value17, assigned.value18, assigned.value26}),
              (std::array{-1, 0, 0}));
}

TEST(AdvancedColorProcessor, ComparesItsClassItsListsAndTheRunOptions)
{
    using Processor = CAdvancedColorProcessorParams;
    void (*const changes[])(Processor&) = {
        [](Processor& q) { q.inPlace = true; },
        [](Processor& q) { q.intLists[2].push_back(0); },
        [](Processor& q) { q.entries.emplace_back(); },
        [](Processor& q) { q.triples[1][1] = 1e-20F; },
    };
    for (const auto& change : changes) {
        Processor changed;
        change(changed);
        EXPECT_FALSE(Processor().IsEqual(&changed)) << &change - changes;
    }

    const Params another;
    EXPECT_FALSE(Processor().IsEqual(&another));
    EXPECT_FALSE(Processor().IsEqual(nullptr));
}

} // namespace
