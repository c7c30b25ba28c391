/*
 * Exercises the Direct2D layer from choosing an adapter and reporting errors to moving pictures to
 * the card, drawing effects and evicting cached bitmaps. The first tests need no device; the
 * fixture's tests share one context wrapper but get a new manager each. Pictures are checked by
 * sending them through the wrapper and comparing what comes back with the same conversion done by
 * the picture code. Where the result depends on the device, as with 16-bit buffers or an effect's
 * existence, the expected value is asked of the device first.
 */
#include "Common/PImage/core/Alpha.h"
#include "Common/PImage/core/ConvertDIB.h"
#include "Common/PImage/direct2d/AdapterChoice.h"
#include "Common/PImage/direct2d/Direct2DEffects.h"
#include "Common/PImage/direct2d/Direct2DErrors.h"
#include "Common/PImage/direct2d/Direct2DManager.h"
#include "platform/Module.h"
#include "tests/support/Checks.h"

namespace {

TEST(AdapterChoice, PrefersTheDiscreteCardWithTheMostMemory)
{
    using direct2d::AdapterInfo;
    // Index 0 is the card to beat. Another card is chosen only if its name contains nvidia, ati or
    // amd in either case and it has strictly more memory: 400 beats 100, but 100 against 100
    // chooses nothing. On a tie the earlier card wins, so of 200, 300 and 300 index 2 is taken. An
    // empty first entry chooses nothing.
    const AdapterInfo first = {u"Built-in", 100};
    const struct {
        std::vector<std::optional<AdapterInfo>> adapters;
        std::optional<std::size_t> chosen;
    } cases[] = {
        {{}, {}},
        {{AdapterInfo{u"nvidia", 400}}, {}},
        {{first, AdapterInfo{u"An NVIDIA card", 400}}, 1},
        {{first, AdapterInfo{u"An NVIDIA card", 100}}, {}},
        {{first, AdapterInfo{u"Other", 900}, std::nullopt, AdapterInfo{u"ATI", 101}}, 3},
        {{first, AdapterInfo{u"ati", 200}, AdapterInfo{u"Amd", 300}, AdapterInfo{u"nvidia", 300}}, 2},
        {{std::nullopt, AdapterInfo{u"amd", 400}}, {}},
    };
    for (int i = 0; const auto& [adapters, chosen] : cases)
        EXPECT_EQ(direct2d::BetterAdapter(adapters), chosen) << i++;
}

/// The caption and text of the warning that a failure with this code shows, or nothing.
std::wstring WarningFor(HRESULT code)
{
    // Static, because the callbacks below become plain function pointers and so cannot capture. It
    // is cleared on entry so that no text survives from an earlier call.
    static std::wstring shown;
    shown.clear();
    const auto readAndClose = [](HWND window, LPARAM) -> BOOL {
        constexpr int kMessageTextId = 0xFFFF;
        wchar_t caption[100] = {}, text[100] = {};
        // The enumeration visits each window of the thread. One without the message text control
        // is not the box, so TRUE moves on to the next.
        if (!GetDlgItem(window, kMessageTextId))
            return TRUE;
        GetWindowTextW(window, caption, 100);
        GetDlgItemTextW(window, kMessageTextId, text, 100);
        shown = std::wstring(caption) + L"|" + text;
        EndDialog(window, IDOK);
        return FALSE;
    };

    // The box's own message loop runs the timer.
    static const WNDENUMPROC visit = readAndClose;
    // A timer without a window posts to this thread's queue, so it fires only while something
    // pumps messages. If no box opens, nothing dispatches it and the result stays empty.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
        EnumThreadWindows(GetCurrentThreadId(), visit, 0);
    });
    // Blocks while a box is open, until the timer's callback ends the dialog.
    EXPECT_FALSE(direct2d::Succeeded(code, {"Path", 7, "Function"}));
    KillTimer(nullptr, timer);
    return shown;
}

TEST(Direct2DErrors, AreTracedAndAMissingInterfaceIsShown)
{
    const TraceLog log;
    EXPECT_EQ(WarningFor(E_OUTOFMEMORY), L"");
    EXPECT_EQ(log.Text(),
              u"   *** D2D ERROR *** 0x8007000E occurred in Path at line 7 in function Function\n");

    EXPECT_EQ(Platform::LoadModuleString(8221, 100), u"");
    // The strings come from the test program's own resources while this is set. It is cleared at
    // the end so that later tests again find no module.
    Platform::g_hModule = GetModuleHandleW(nullptr);
    EXPECT_EQ(WarningFor(E_NOINTERFACE), L"Test caption|Test warning");
    // The limit counts the terminating null, so 5 leaves four characters.
    EXPECT_EQ(Platform::LoadModuleString(8221, 5), u"Test");
    EXPECT_EQ(Platform::LoadModuleString(1, 100), u"");
    Platform::g_hModule = nullptr;
}

class Direct2D : public testing::Test {
protected:
    // A device takes long to make, so the tests share one.
    static void SetUpTestSuite() { s_wrapper = CreateDirect2DContext(false); }
    static void TearDownTestSuite() { s_wrapper = nullptr; }

    void SetUp() override
    {
        // A new manager for each test, since some tests remove it midway.
        SetDirect2DManager(std::make_shared<CDirect2DManager>());
        // A fatal failure here skips the test body, which uses the wrapper without checking it.
        ASSERT_TRUE(s_wrapper);
    }

    void TearDown() override { SetDirect2DManager(nullptr); }

    static CDIBPtr RoundTrip(const CDIBPtr& source)
    {
        return s_wrapper->GetDIBFromD2DBitmap(s_wrapper->GetD2DBitmapFromDIB(source));
    }

    /// A bitmap of one pixel that did not come from a CDIB.
    static ComPtr<ID2D1Bitmap1> OnePixel(DXGI_FORMAT format, const void* pixel)
    {
        // The alpha is premultiplied, so a colour sample read back is divided by its alpha.
        const D2D1_BITMAP_PROPERTIES1 properties = {
            {format, D2D1_ALPHA_MODE_PREMULTIPLIED}, 0, 0, D2D1_BITMAP_OPTIONS_NONE, nullptr};
        ComPtr<ID2D1Bitmap1> bitmap;
        // The pitch of 16 bytes is one pixel of four floats, the widest format used here. Callers
        // with narrower pixels still pass an array of 16 bytes.
        EXPECT_EQ(s_wrapper->GetDeviceContext()->CreateBitmap({1, 1}, pixel, 16, properties, &bitmap), S_OK);
        return bitmap;
    }

    static inline std::shared_ptr<CDirect2DContextWrapper> s_wrapper;
};

/// An effect that passes its input on. Wine makes it but draws nothing for it, so the input, which must be
/// opaque, is drawn as well.
ComPtr<ID2D1Effect> PassThrough(CDirect2DContextWrapper& wrapper, ID2D1Bitmap1* input)
{
    ComPtr<ID2D1Effect> effect;
    EXPECT_EQ(wrapper.GetDeviceContext()->CreateEffect(CLSID_D2D12DAffineTransform, &effect), S_OK);
    effect->SetInput(0, input);
    wrapper.GetDeviceContext()->DrawImage(input);
    return effect;
}

TEST_F(Direct2D, CarriesPixelsToTheCardAndBack)
{
    EXPECT_FALSE(CDirect2DManager::EnumAdapters().empty());

    const CDIBPtr opaque = NoisePicture(PF_BGR24, {13, 5});
    EXPECT_TRUE(SamePicture(RoundTrip(opaque), ConvertDIB(opaque, PF_BGRA32)));

    const CDIBPtr translucent = NoisePicture(PF_BGRA32, {13, 5});
    // Premultiplying rounds, so a translucent picture does not come back exactly. The expected
    // picture takes the same loss on the processor.
    EXPECT_TRUE(SamePicture(RoundTrip(translucent), UnpremultiplyAlpha(PremultiplyAlpha(translucent))));

    const CDIBPtr grey = NoisePicture(PF_GREY8, {13, 5});
    // Grey travels as an alpha-only bitmap. The chunked copy must come back equal to the plain
    // source.
    EXPECT_EQ(s_wrapper->GetD2DBitmapFromDIB(grey)->GetPixelFormat().format, DXGI_FORMAT_A8_UNORM);
    EXPECT_TRUE(SamePicture(RoundTrip(ChunkedCopy(grey, 2)), grey));

    const CDIBPtr deep = ConvertDIB(opaque, PF_RGBA64);
    // Without 16-bit buffers the deep picture is carried at 8 bits and comes back as BGRA.
    EXPECT_TRUE(
        SamePicture(RoundTrip(deep), s_wrapper->Has16BitBuffers() ? deep : ConvertDIB(deep, PF_BGRA32)));
}

TEST_F(Direct2D, ReadsBackWideFormatsAndRefusesOthers)
{
    // Floats are cut, not rounded: 0.5 * 255 = 127.5 gives 127 and 0.25 * 255 = 63.75 gives 63.
    // The expected pixel lists blue first.
    const float floats[] = {0.5F, 0.25F, 0, 1};
    EXPECT_TRUE(SamePicture(s_wrapper->GetDIBFromD2DBitmap(OnePixel(DXGI_FORMAT_R32G32B32A32_FLOAT, floats)),
                            PictureOf<Bgra32>(1, {{0, 63, 127, 255}})));

    // The alpha 13107 is a fifth of 65535, so dividing by it multiplies the colours by five: 100
    // becomes 500. The four unused words fill the pitch.
    const std::uint16_t words[8] = {100, 200, 300, 13107};
    EXPECT_TRUE(SamePicture(s_wrapper->GetDIBFromD2DBitmap(OnePixel(DXGI_FORMAT_R16G16B16A16_UNORM, words)),
                            PictureOf<Rgba64>(1, {{500, 1000, 1500, 13107}})));

    EXPECT_FALSE(s_wrapper->GetDIBFromD2DBitmap(OnePixel(DXGI_FORMAT_R8G8B8A8_UNORM, words)));
    EXPECT_FALSE(RoundTrip(nullptr));
    EXPECT_FALSE(RoundTrip(NewDIB({2, 2, 48})));
}

TEST_F(Direct2D, DrawsIntoAClearedPictureOfTheSizeAskedFor)
{
    const CDIBPtr source = PictureOf<Bgra32>(1, {{1, 2, 3, 255}, {4, 5, 6, 255}});
    // The source is one pixel wide and two high, so in a target of two by three the second column
    // and the last row stay clear.
    const CDIBPtr expected = PictureOf<Bgra32>(2, {{1, 2, 3, 255}, {}, {4, 5, 6, 255}, {}, {}, {}});
    EXPECT_TRUE(SamePicture(ApplyDirect2DEffect(source, {2, 3}, PassThrough), expected));

    const CDIBPtr deep = ApplyDirect2DEffect(ConvertDIB(source, PF_RGBA64), {2, 3}, PassThrough);
    ASSERT_TRUE(deep);
    // Whether the depth survives depends on the device, so a newly made context is asked.
    EXPECT_EQ(deep->GetFormat(), CreateDirect2DContext(true)->Has16BitBuffers() ? PF_RGBA64 : PF_BGRA32);
    EXPECT_TRUE(SamePicture(ConvertDIB(deep, PF_BGRA32), expected));

    EXPECT_FALSE(ApplyDirect2DEffect(source, {0, 3}, PassThrough));
    SetDirect2DManager(nullptr);
    EXPECT_FALSE(ApplyDirect2DEffect(source, {2, 3}, PassThrough));
}

TEST_F(Direct2D, GivesAPictureOnlyWhereTheEffectExists)
{
    const CDIBPtr source = NoisePicture(PF_BGRA32, {4, 4});
    // A maker that returns no effect must end in no picture, not in a blank one.
    EXPECT_FALSE(ApplyDirect2DEffect(source, {4, 4}, [](auto&, auto*) { return nullptr; }));

    // Windows has both of these and Wine has neither.
    const auto exists = [](REFCLSID id) {
        ComPtr<ID2D1Effect> effect;
        return s_wrapper->GetDeviceContext()->CreateEffect(id, &effect) == S_OK;
    };
    // Each effect must succeed exactly when the device can create it, so the test holds on either
    // system.
    EXPECT_EQ(ApplyHighQualityScaleEffect(source, {2, 2}) != nullptr, exists(CLSID_D2D1Scale));
    EXPECT_EQ(ApplyGaussianBlurEffect(source, 3) != nullptr, exists(CLSID_D2D1GaussianBlur));
}

TEST_F(Direct2D, ReportsABitmapThatCannotBeMade)
{
    const TraceLog log;
    EXPECT_FALSE(s_wrapper->GetBlankD2DBitmap({4, 4}, DXGI_FORMAT_D16_UNORM));
    // Only the end of the trace is compared, which leaves the error code open. The path and line
    // number are part of the expected text.
    EXPECT_TRUE(log.Text().ends_with(uR"(Common\PImage\Direct2DContextWrapper at line 157 in function )"
                                     u"CDirect2DContextWrapper::GetBlankD2DBitmap\n"));
}

TEST_F(Direct2D, EvictsOnlyBitmapsThatNoDrawUses)
{
    const std::u16string deleted = u"   *** Deleted an unused GPU bitmap ***\n";
    const ComPtr<ID2D1Bitmap1> bitmap = s_wrapper->GetBlankD2DBitmap({1, 1}, DXGI_FORMAT_B8G8R8A8_UNORM);
    const TraceLog log;
    CD2DBitmapCache cache;
    cache.Add(1, bitmap);
    // Ends the use of the first bitmap only. The second is added afterwards, so it is still in use
    // when the first eviction runs and just one deletion is traced.
    cache.EndUse();
    cache.Add(2, bitmap);
    cache.EvictUnused();
    EXPECT_EQ(log.Text(), deleted);
    cache.EndUse();
    cache.EvictUnused();
    EXPECT_EQ(log.Text(), deleted + deleted);
}

} // namespace
