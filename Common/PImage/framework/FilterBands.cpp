/*
 * Splits one filter run into bands of rows, one for each thread, and makes a single bitmap of
 * their work. ShouldRunInBands has to agree first, as the rest counts on at least one band.
 * Filters that read the whole source write their rows straight into a shared destination. For the
 * others a band sees a view of its own rows plus the overlap, and the own rows are copied together
 * afterwards. Both ways go through RunJobs, where one failed band fails the whole run.
 */
#include "Common/PImage/framework/FilterBands.h"

#include "Common/KRTCore/Threads.h"
#include "Common/PImage/core/CDIBFactory.h"
#include "Common/PImage/framework/FilterTable.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr int kFewestBandedRows = 20;
constexpr double kLeastShareOutsideOverlap = 0.2;

struct FilterBandJob {
    CDIBPtr source;
    std::unique_ptr<CFilterParams> params;
    CDIBPtr result = {};
};

/// The callback of a worker's band. `user` is the flag of its own run.
int BandProgressStub(void* user, int /*done*/, int /*total*/)
{
    // Non-zero lets the filter go on. Once a band has cleared the flag, a worker's next report
    // answers zero.
    return *static_cast<const std::atomic<bool>*>(user) ? 1 : 0;
}

/// Runs one job's filter, which `getFilter` may fail to build. A band that fails stops the others.
template <class GetFilter>
void RunFilterBand(FilterBandJob& job, const GetFilter& getFilter, std::atomic<bool>& keepRunning) noexcept
{
    // The bands already share out the threads, so within a band the filter is held to one.
    const KRTCore::ThreadCountScope serial(1);
    try {
        if (const auto filter = getFilter(); filter && job.source)
            job.result = filter->RunBasic(job.source, job.params.get());
    } catch (...) {
        job.result.reset();
    }
    if (!job.result)
        keepRunning = false;
}

bool RunJobs(CImageFilter& filter, std::vector<FilterBandJob>& jobs)
{
    const auto buildFilter = [type = filter.GetFilterType()] { return CreateFilter(type); };
    std::atomic<bool> keepRunning = true;
    std::vector<std::jthread> workers;
    try {
        // Each worker builds its own filter, because one object serves one thread at a time. The
        // last job is left to the calling thread and keeps the caller's progress, so only that
        // band reports outward. If the caller cancels there, the band comes back empty and the
        // flag stops the workers.
        for (FilterBandJob& job : std::span(jobs).first(jobs.size() - 1)) {
            job.params->progress.callback = BandProgressStub;
            job.params->progress.user = &keepRunning;
            workers.emplace_back([&] { RunFilterBand(job, buildFilter, keepRunning); });
        }
        RunFilterBand(jobs.back(), [&] { return &filter; }, keepRunning);
    } catch (...) {
        keepRunning = false; // A thread could not be started.
    }
    // Destroying a jthread joins it. Only then is the flag final, and only then may the jobs be
    // read or freed.
    workers.clear();
    return keepRunning;
}

CDIBPtr RunWholeSourceBands(CImageFilter& filter, const CDIBPtr& source, const CFilterParams& params,
                            int bands)
{
    CDIBPtr destination = NewDIBLike(source, filter.GetOutputSize(source, &params));
    if (!destination)
        return {};

    const std::int64_t height = destination->GetHeight();
    const auto firstRowOf = [&](int band) {
        // The step is rounded up past the even share, so the last bands may come up short: 20 rows
        // in 8 bands make steps of 3, and the last band runs from 20 to 20, with no rows.
        return static_cast<int>(std::min(band * (height / bands + 1), height));
    };
    std::vector<FilterBandJob> jobs;
    for (int band = 0; band < bands; ++band) {
        CFilterParams& bandParams = *jobs.emplace_back(FilterBandJob{source, params.Clone()}).params;
        bandParams.destination = destination;
        bandParams.firstRow = firstRowOf(band);
        bandParams.endRow = firstRowOf(band + 1);
    }
    // A band that answers with any other bitmap has left its rows unwritten.
    const auto wroteItsRows = [&](const FilterBandJob& job) { return job.result == destination; };
    return RunJobs(filter, jobs) && std::ranges::all_of(jobs, wroteItsRows) ? destination : nullptr;
}

/// Which rows each band owns, and which it is shown.
struct BandLayout {
    int height;
    int bands;
    int overlap;

    // The last band takes the remainder: 100 rows in 3 bands start at 0, 33 and 66, and the last
    // has 34.
    [[nodiscard]] int FirstRow(int band) const { return band == bands ? height : band * (height / bands); }
    [[nodiscard]] int EndRow(int band) const { return FirstRow(band + 1); }
    [[nodiscard]] int RowsAbove(int band) const { return std::min(overlap, FirstRow(band)); }
    // The overlap stops at the picture's edges. With an overlap of 5, the middle one of those
    // bands is shown rows 28 to 70, and the last has none below.
    [[nodiscard]] int RowsBelow(int band) const { return std::min(overlap, height - EndRow(band)); }
};

/// Puts the bands' own rows together, and frees each band as it goes.
CDIBPtr JoinBands(std::vector<FilterBandJob>& jobs, const BandLayout& layout)
{
    // The last band's result is the pattern for the new bitmap, so it has to be read before the
    // loop moves it away.
    CDIBPtr joined = NewDIBLike(jobs.back().result, {jobs.back().source->GetWidth(), layout.height});
    const std::optional<CDIBBits> out = joined ? joined->LockBits() : std::nullopt;
    if (!out)
        return {};

    std::atomic<bool> complete = true;
    KRTCore::ForEachRow({0, layout.bands, std::int64_t{out->width} * layout.EndRow(0)}, [&](int band) {
        const CDIBPtr result = std::move(jobs[band].result);
        const std::optional<CDIBBits> in = result->LockBits();
        // Rows are copied by position, so a band of another size or depth cannot be joined. The
        // copy starts below the rows borrowed from above.
        if (in && in->bitsPerPixel == out->bitsPerPixel && result->GetSize() == jobs[band].source->GetSize())
            CopyRows(*in, layout.RowsAbove(band), *out, layout.FirstRow(band),
                     layout.EndRow(band) - layout.FirstRow(band));
        else
            complete = false;
    });
    return complete ? joined : nullptr;
}

CDIBPtr RunViewBands(CImageFilter& filter, const CDIBPtr& source, const CFilterParams& params, int bands)
{
    const int height = source->GetHeight();
    const BandLayout layout{height, bands, std::max(filter.GetBandOverlap(height, &params), 0)};
    const CDIBPtr contiguous = CDIB::MakeContiguous(source);

    std::vector<FilterBandJob> jobs;
    jobs.reserve(bands);
    for (int band = 0; band < bands; ++band) {
        const int firstRow = layout.FirstRow(band) - layout.RowsAbove(band);
        const int endRow = layout.EndRow(band) + layout.RowsBelow(band);
        // A view that could not be made needs no check here, since RunFilterBand fails a job
        // without a source.
        jobs.push_back({ViewOfRows(contiguous, firstRow, endRow), params.Clone()});
    }
    return RunJobs(filter, jobs) ? JoinBands(jobs, layout) : nullptr;
}

} // namespace

bool ShouldRunInBands(const CImageFilter& filter, int height, const CFilterParams& params)
{
    if (!params.multithreading || !filter.CanRunInBands(&params))
        return false;
    const int threads = filter.GetThreadCount();
    // There must be a row for each band, and the overlaps may take up to four fifths of the
    // height. Of 1000 rows, an overlap of 300 leaves 400, above the 200 required; one of 450
    // leaves only 100.
    return threads >= 2 && height >= std::max(kFewestBandedRows, threads) &&
           kLeastShareOutsideOverlap * height <= height - 2.0 * filter.GetBandOverlap(height, &params);
}

CDIBPtr RunInBands(CImageFilter& filter, const CDIBPtr& source, const CFilterParams& params)
{
    const int bands = filter.GetThreadCount();
    return filter.BandsReadWholeSource() ? RunWholeSourceBands(filter, source, params, bands)
                                         : RunViewBands(filter, source, params, bands);
}
