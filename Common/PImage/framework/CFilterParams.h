#pragma once

#include "Common/KRTCore/Progress.h"
#include "Common/PImage/core/CDIBPtr.h"

#include <memory>

/// How a filter is to be run, whichever filter it is.
struct RunOptions {
    bool multithreading = true; ///< The run may be cut into bands.
    bool autoConvert = true; ///< A source that the filter cannot process is converted, and the result back.

    /// Where a filter that can do so writes, and which of its rows. Otherwise the filter makes its result.
    CDIBPtr destination;
    int firstRow = 0;
    int endRow = 0;

    KRTCore::Progress progress;
    bool firstFlag = false;
    bool inPlace = false; ///< The filter may write its result into the source.
    float scale = 1.0F;   ///< The size of the source relative to the picture that the settings were made for.
    bool lastFlag = false;

    bool operator==(const RunOptions&) const = default;
};

/// The base of all parameter records.
class CFilterParams : public RunOptions {
public:
    virtual ~CFilterParams() = default;

    /// Restores the run options, and never a filter's own settings.
    void Reset();

    /// The base compares the run options. A filter's record compares its class and its own settings only.
    [[nodiscard]] virtual bool IsEqual(const CFilterParams* other) const;

    [[nodiscard]] virtual std::unique_ptr<CFilterParams> Clone() const = 0;

protected:
    CFilterParams() = default;
    CFilterParams(const CFilterParams&) = default;
    CFilterParams& operator=(const CFilterParams&) = default;
};

/// Null unless `params` is a record of that class.
template <class Params>
[[nodiscard]] const Params* ParamsAs(const CFilterParams* params)
{
    return dynamic_cast<const Params*>(params);
}

/// The parameter record for a plain struct of settings that can be copied and compared:
///
///     using CSolarizeParams = FilterParams<SolarizeSettings>;
///     const CSolarizeParams params({.threshold = 128});
template <class Settings>
class FilterParams final : public CFilterParams, public Settings {
public:
    FilterParams() = default;
    explicit FilterParams(Settings settings) : Settings(std::move(settings)) {}

    [[nodiscard]] bool IsEqual(const CFilterParams* other) const override
    {
        const Settings* theirs = ParamsAs<FilterParams>(other);
        return theirs && static_cast<const Settings&>(*this) == *theirs;
    }

    [[nodiscard]] std::unique_ptr<CFilterParams> Clone() const override
    {
        return std::make_unique<FilterParams>(*this);
    }
};
