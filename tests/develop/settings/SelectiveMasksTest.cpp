/*
 * Checks when a selective element counts as an adjustment, when its group is active, and which
 * masks are measured, shown or listed. Small builders start from a neutral element and alter one
 * thing, so each row differs from its neighbours in a known way. Mask widths and local amounts
 * double as labels that tell which element a query picked.
 */
#include "develop/settings/SelectiveMaskQueries.h"

#include "develop/settings/CDevelopParams.h"
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Element = SelectiveAdjustment;

/// An enabled and active element that changes nothing. Its mask is told from others by its width.
Element Neutral(int maskWidth = 1)
{
    Element element;
    element.mask = NoisePicture(PF_GREY8, {maskWidth, 2});
    element.enabled = element.active = true;
    return element;
}

Element Adjusting(int localAmount = 1)
{
    Element element = Neutral();
    element.localAmount = localAmount;
    return element;
}

Element Shown(int maskWidth = 1)
{
    Element element = Neutral(maskWidth);
    element.overlay = true;
    return element;
}

// Sets the field to its empty value, null for a mask and false for a flag. The element is taken by
// value, so the caller's own is untouched.
template <class Field>
Element Without(Field Element::* field, Element element)
{
    element.*field = {};
    return element;
}

CSelectiveAdjustmentGroup GroupOf(std::vector<Element> elements)
{
    CSelectiveAdjustmentGroup group;
    group.enabled = true;
    group.elements = std::move(elements);
    return group;
}

// Puts default elements in front, so that the given one lands at that index: At(8, e) makes it the
// ninth.
std::vector<Element> At(std::size_t index, const Element& element)
{
    std::vector<Element> elements(index);
    elements.push_back(element);
    return elements;
}

TEST(SelectiveAdjustment, OnlySomeFieldsMakeAnAdjustment)
{
    // Plain numbers have no tolerance here: 1e-9 counts, although Equals would overlook it. Curve
    // points do: 0.002 off counts, 0.0005 off does not. A changed number of points counts even
    // when the extra point lies on the same straight line.
    const std::pair<void (*)(Element&), bool> cases[] = {
        {[](Element& e) { e.adjustmentB = 1e-9; }, true},
        {[](Element& e) { e.adjustmentInts[2] = -1; }, true},
        {[](Element& e) { e.bands[3][7] = 1; }, true},
        {[](Element& e) { e.value6 = 1; }, true},
        {[](Element& e) { e.value10 = 0.5F; }, true},
        {[](Element& e) { e.curveSet.curves[3][0].y = 0.002F; }, true},
        {[](Element& e) { e.curveSet.curves[0].pop_back(); }, true},
        {[](Element& e) { e.curveSet.curves[0] = {{0.0F, 0.0F}, {0.5F, 0.5F}, {1.0F, 1.0F}}; }, true},
        {[](Element& e) { e.curveSet.curves[3][1].x = 0.9995F; }, false},
        {[](Element& e) { e.setting = e.extraInts[0] = 1; }, false},
        {[](Element& e) { e.value9 = 1.0F; }, false},
    };
    for (const auto& row : cases) {
        Element element;
        row.first(element);
        EXPECT_EQ(element.CarriesAdjustment(), row.second) << &row - cases;
    }
}

TEST(SelectiveGroup, IsActiveWhenItHasSomethingToApplyOrShow)
{
    // An adjustment and the active flag may come from different enabled elements: an inactive
    // adjusting element beside an active neutral one makes the group active. Adjustments are
    // looked for in the first eight elements only, while a shown mask is found beyond them, at
    // index 8.
    const struct {
        const char* name;
        std::vector<Element> elements;
        bool active;
        int firstShown;
    } cases[] = {
        {"empty", {}, false, -1},
        {"neutral", {Neutral()}, false, -1},
        {"adjusting", {Adjusting()}, true, -1},
        {"shown", {Neutral(), Shown(), Shown()}, true, 1},
        {"no mask", {Without(&Element::mask, Shown())}, false, -1},
        {"disabled", {Without(&Element::enabled, Shown())}, false, -1},
        {"inactive", {Without(&Element::active, Shown()), Without(&Element::active, Adjusting())}, false, -1},
        {"another is active", {Without(&Element::active, Adjusting()), Neutral()}, true, -1},
        {"the adjusting one is disabled", {Without(&Element::enabled, Adjusting()), Neutral()}, false, -1},
        {"the eighth adjusts", At(7, Adjusting()), true, -1},
        {"the ninth adjusts", At(8, Adjusting()), false, -1},
        {"the ninth is shown", At(8, Shown()), true, 8},
    };
    for (const auto& [name, elements, active, firstShown] : cases) {
        SCOPED_TRACE(name);
        CSelectiveAdjustmentGroup group = GroupOf(elements);
        EXPECT_EQ(group.HasActiveAdjustment(), active);
        EXPECT_EQ(group.FindFirstActive(), firstShown);

        group.enabled = false;
        EXPECT_FALSE(group.HasActiveAdjustment());
        EXPECT_EQ(group.FindFirstActive(), -1);
    }
}

TEST(SelectiveMasks, TheSizeIsThatOfTheFirstEnabledMaskOfAnActiveGroup)
{
    CDevelopParams params;
    params.Group(4) = GroupOf({Neutral(4)});
    // Group 4 changes nothing and is skipped. Group 5 is active through its third element, yet the
    // size comes from its second, whose mask is enabled though inactive: 5 by 2.
    params.Group(5) =
        GroupOf({Without(&Element::enabled, Neutral(1)), Without(&Element::active, Neutral(5)), Shown(2)});
    params.Group(6) = GroupOf({Shown(6)});
    EXPECT_EQ(FindActiveSelectiveMaskSize(SelectiveGroupSet::Groups4To6, params), (Size{5, 2}));
    EXPECT_FALSE(FindActiveSelectiveMaskSize(SelectiveGroupSet::Groups1To3, params));

    params.Group(3) = GroupOf({Shown(3)});
    EXPECT_EQ(FindActiveSelectiveMaskSize(SelectiveGroupSet::Groups1To3, params), (Size{3, 2}));
    // The value 1 names neither set, so no size is found although both sets now have one.
    EXPECT_FALSE(FindActiveSelectiveMaskSize(static_cast<SelectiveGroupSet>(1), params));
}

TEST(SelectiveMasks, TheLastChosenGroupIsShownInTheColourOfTheFirstGroup)
{
    CDevelopParams params;
    for (const int number : {4, 5, 6})
        params.Group(number) = GroupOf({Neutral(), Shown(number)});
    params.Group(1).overlayColour = {0x1E140A};
    EXPECT_EQ(params.GetSelectiveMask(true, true, true)->GetWidth(), 6);
    EXPECT_EQ(params.GetSelectiveMask(true, true, false)->GetWidth(), 5);
    params.Group(6).enabled = false;

    Bgr24::Pixel colour8 = {};
    Rgba64::Pixel colour16 = {1, 1, 1, 1};
    EXPECT_FALSE(params.GetSelectiveMask(false, false, true, &colour8, &colour16));
    // The colours are written only when both pointers are given; with one of them null the mask is
    // still returned and colour8 stays zero.
    EXPECT_TRUE(params.GetSelectiveMask(true, false, true, &colour8, nullptr));
    EXPECT_EQ(colour8, Bgr24::Pixel{});

    EXPECT_EQ(params.GetSelectiveMask(true, false, true, &colour8, &colour16)->GetWidth(), 4);
    // The colour holds blue in its high byte: 0x1E, 0x14, 0x0A are blue 30, green 20, red 10. The
    // 16-bit samples are these times 256, so red is 2560, and the fourth sample is overwritten
    // with 0.
    EXPECT_EQ(colour8, (Bgr24::Pixel{30, 20, 10}));
    EXPECT_EQ(colour16, (Rgba64::Pixel{2560, 5120, 7680, 0}));
}

TEST(SelectiveMasks, AListHoldsEveryEnabledMaskOfItsGroupAndReplacesTheLast)
{
    CDevelopParams params;
    // Listing asks only for an enabled element with a mask; neither the active flag nor the
    // group's own switch matters. That leaves elements 1 and 3.
    params.Group(4) = GroupOf({Element(), Adjusting(10), Without(&Element::enabled, Adjusting(20)),
                               Without(&Element::active, Adjusting(30))});
    params.Group(4).enabled = false;
    params.Group(5) = GroupOf({Adjusting(50)});
    const CDIBPtr& mask = params.Group(4).elements[3].mask;

    CMultiDIBAccessor accessor;
    GetGroupMaskList4(&params, &accessor);
    accessor.Add();
    EXPECT_FALSE(CollectGroupMasks4(nullptr, &accessor) || CollectGroupMasks4(&params, nullptr));
    ASSERT_EQ(accessor.GetMaskCount(), 2);
    EXPECT_EQ(accessor.GetEntry(1).mask, mask);
    EXPECT_EQ(accessor.GetEntry(1).localAmount, 30);
    EXPECT_EQ(accessor.GetEntry(1).elementIndex, 3);

    GetGroupMaskList5(&params, &accessor);
    ASSERT_EQ(accessor.GetMaskCount(), 1);
    EXPECT_EQ(accessor.GetEntry(0).localAmount, 50);
    // mask is a reference and adds no count, so 1 means that refilling the list let go of the
    // earlier masks.
    EXPECT_EQ(mask.use_count(), 1);

    EXPECT_FALSE(CollectGroupMasks6(&params, &accessor));
    EXPECT_EQ(accessor.GetMaskCount(), 0);
}

} // namespace
