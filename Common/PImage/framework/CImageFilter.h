#pragma once

#include "Common/PImage/core/Geometry.h"
#include "Common/PImage/framework/CFilterParams.h"
#include "Common/PImage/framework/FilterCaches.h"
#include "Common/PImage/framework/FilterTraits.h"

/// The base of every filter. A filter states its traits and implements RunBasic; callers use Run.
/// One object serves one thread at a time.
class CImageFilter {
public:
    static constexpr int kNoThreadCap = -1;

    virtual ~CImageFilter() = default;
    CImageFilter(const CImageFilter&) = delete;
    CImageFilter& operator=(const CImageFilter&) = delete;

    /// Applies the filter to a bitmap of any format: converts it if need be, shares the work among threads,
    /// converts back and restores the alpha. Empty when any of that fails, throws or is cancelled.
    [[nodiscard]] CDIBPtr Run(const CDIBPtr& source, const CFilterParams* params) noexcept;

    /// The filter itself, on a source of a supported format. Empty on failure or cancellation.
    [[nodiscard]] virtual CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) = 0;

    /// A filter with a faster way than RunBasic offers it here, and may still decline by setting `fallBack`.
    [[nodiscard]] virtual bool CanRunAccelerated(const CFilterParams* params) const;
    [[nodiscard]] virtual CDIBPtr RunAccelerated(const CDIBPtr& source, const CFilterParams* params,
                                                 bool& fallBack);

    [[nodiscard]] virtual FilterTypeId GetFilterType() const { return m_traits.type; }
    [[nodiscard]] virtual int GetNameStringId() const { return m_traits.nameStringId; }
    [[nodiscard]] virtual bool IsFormatSupported(PixelFormat format, const CFilterParams* params) const;
    [[nodiscard]] virtual bool HandlesAlpha(const CFilterParams* params) const;
    [[nodiscard]] virtual Size GetOutputSize(const CDIBPtr& source, const CFilterParams* params) const;

    [[nodiscard]] virtual bool CanRunInBands(const CFilterParams* params) const;
    [[nodiscard]] virtual bool BandsReadWholeSource() const
    {
        return m_traits.banding == Banding::WholeSource;
    }
    [[nodiscard]] virtual int GetBandOverlap(int height, const CFilterParams* params) const;
    [[nodiscard]] virtual int GetThreadCount() const;
    [[nodiscard]] int GetThreadCap() const { return m_threadCap; }
    void SetThreadCap(int cap) { m_threadCap = cap; }

    /// The source in the supported format that costs it least.
    [[nodiscard]] virtual CDIBPtr ConvertToSupportedFormat(const CDIBPtr& source,
                                                           const CFilterParams* params) const;

    /// Filters the source's alpha as a grey picture and makes that the result's alpha.
    [[nodiscard]] virtual bool FilterAlphaPlane(const CDIBPtr& source, const CDIBPtr& result,
                                                const CFilterParams* params);

    /// Turning caching off also empties the caches.
    virtual void EnableCaching(bool enable);
    [[nodiscard]] bool IsCachingEnabled() const { return m_caching; }
    virtual void ReleaseSourceDIB() { m_source.reset(); }

protected:
    explicit CImageFilter(const FilterTraits& traits = {}) : m_traits(traits) {}

    /// Gives a result the alpha that the filter could not process, as the traits say.
    [[nodiscard]] virtual bool RestoreAlpha(const CDIBPtr& source, const CDIBPtr& result,
                                            const CFilterParams* params);

    /// Makes `source` the bitmap that the caches work on, for as long as the answer is kept.
    [[nodiscard]] auto HoldSource(const CDIBPtr& source)
    {
        m_source = source;
        const auto release = [](CImageFilter* filter) { filter->ReleaseSourceDIB(); };
        return std::unique_ptr<CImageFilter, decltype(release)>(this);
    }

    /// A blur of `source`, or of the held source when that is empty.
    [[nodiscard]] CDIBPtr GetCachedBlurredDIB(float radius, BlurKernel kernel,
                                              const KRTCore::Progress& progress, const CDIBPtr& source,
                                              bool useGpu)
    {
        return m_blurCache.GetBlurredDIB(source ? source : m_source, radius, kernel, progress, useGpu);
    }

    [[nodiscard]] bool IsBlurCached(float radius, bool useGpu) const
    {
        return m_blurCache.Holds(radius, useGpu);
    }

    /// The table of the held source. Null on failure or cancellation.
    [[nodiscard]] const Hsl* GetCachedHSLTable(const KRTCore::Progress& progress)
    {
        if (!m_hslCache.table || m_hslCache.source.lock() != m_source) {
            m_hslCache = {}; // Two tables at once would be 24 bytes a pixel.
            m_hslCache = {m_source, BuildHSLTable(m_source, progress)};
        }
        return m_hslCache.table.get();
    }

    void ClearCaches();

private:
    [[nodiscard]] CDIBPtr RunUnguarded(const CDIBPtr& source, const CFilterParams& params);
    [[nodiscard]] CDIBPtr RunSinglePass(const CDIBPtr& source, const CDIBPtr& working,
                                        const CFilterParams& params);

    FilterTraits m_traits;
    int m_threadCap = kNoThreadCap;
    bool m_caching = false;
    CDIBPtr m_source;
    CBlurDIBCache m_blurCache;
    CHSLTableCache m_hslCache;
};

/// The source in that one of the formats to which it converts best; of equals, the last listed.
[[nodiscard]] CDIBPtr ConvertToCheapest(const CDIBPtr& source, const FormatList& formats);
