/*
 * Draws one set of parameters for a filter, takes the result of a plain single-threaded run as the
 * reference, and repeats the run in other ways that must agree with it. RunTrial builds a Trial,
 * whose CheckEverything first fills m_result and then calls the checks that compare with it.
 * Checks that need other parameters change a clone, so the drawn set stays the same throughout.
 * The first promise that does not hold throws BrokenPromise and ends the trial.
 */
#include "tests/sweep/Trial.h"

#include "Common/KRTCore/Dispatch.h"
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/core/Alpha.h"
#include "tests/support/Pictures.h"

#include <atomic>
#include <cstring>
#include <thread>

namespace {

// Both arguments are evaluated before the call, so a condition has to guard its own null pointers,
// as the checks below do with `||`.
void Promise(bool holds, const char* promise)
{
    if (!holds)
        throw BrokenPromise(promise);
}

/// Packing clears the padding, so it changes nothing where that is clear.
bool HasClearPadding(const CDIBPtr& picture)
{
    const std::vector<std::uint8_t> rows = BytesOf(picture);
    // In the packed copy the rows follow the header and the palette. With a 40-byte header and 256
    // colours of 4 bytes they start at byte 1064.
    const std::size_t offset = sizeof(BitmapInfoHeader) + picture->GetPalette().size_bytes();
    return std::memcmp(picture->CopyToGlobalMemory().get() + offset, rows.data(), rows.size()) == 0;
}

// Counts the progress reports of a run and can ask for a stop at one of them.
struct Listener {
    // The default is a call number that no run reaches, so such a listener just counts.
    int cancelAt = INT_MAX;
    // These are atomic because a report from a worker thread is just what the check has to notice.
    std::atomic<int> calls = 0;
    std::atomic<bool> calledElsewhere = false;
    // Taken at construction, so the listener has to be made on the thread that calls Run.
    std::thread::id thread = std::this_thread::get_id();

    static int Hear(void* user, int /*done*/, int /*total*/)
    {
        auto& listener = *static_cast<Listener*>(user);
        if (std::this_thread::get_id() != listener.thread)
            listener.calledElsewhere = true;
        // The count before the increment is compared: with cancelAt = 2 the first two calls return
        // 1, the third 0 and later ones 1 again.
        return listener.calls++ != listener.cancelAt; // Asked only once, so it has to be heeded at once.
    }
};

class Trial {
public:
    // The initialisers draw in the order in which the members are declared: first the settings,
    // then the thread count. The body then draws the values that all filters share.
    Trial(const CatalogueEntry& entry, const CDIBPtr& source, const Dice& dice)
        : m_entry(entry),
          m_source(source),
          m_draw(dice, source->GetSize()),
          m_params(entry.drawParams(m_draw)),
          m_threads(m_draw.OneOf({3, 2, 7}))
    {
        m_params->scale = m_draw.Float(0.5, 1.5);
        // No callback is set here; CheckCancellation adds one to its clone.
        m_params->progress = {nullptr, nullptr, m_draw.Real(0, 0.3), m_draw.Real(0.7, 1)};
    }

    CDIBPtr CheckEverything()
    {
        const std::uint64_t sourceBefore = Digest(m_source);
        // This has to come before the checks, which compare with m_result. The digest of the
        // source is compared last so that it covers all the runs.
        m_result = Run(m_source, *m_params, 1);
        CheckResult();
        CheckOtherWays();
        CheckCancellation();
        CheckInPlace();
        CheckDestination();
        CheckRefusals();
        Promise(Digest(m_source) == sourceBefore, "the source is unchanged");
        return m_result;
    }

private:
    // Each run gets a new filter, so nothing a filter stores can pass from one run to the next.
    // The thread count applies until the scope ends.
    CDIBPtr Run(const CDIBPtr& source, const CFilterParams& params, int threads) const
    {
        const KRTCore::ThreadCountScope scope(threads);
        return m_entry.makeFilter()->Run(source, &params);
    }

    bool Is(FilterTypeId type) const { return m_entry.makeFilter()->GetFilterType() == type; }

    /// Each band of the noise filter starts the random sequence again.
    int ThreadsForSamePixels() const { return Is(FilterTypeId::AddNoise) ? 1 : m_threads; }

    void CheckResult() const
    {
        // A filter may refuse the drawn settings, and an empty result has no rows to look at.
        if (!m_result)
            return;
        Promise(HasClearPadding(m_result), "row padding is zero");
        // Both formats take 16 bits per pixel, so choosing the result format by depth alone could
        // confuse them.
        Promise(m_source->GetFormat() != PF_GREY16 || m_result->GetFormat() != PF_RGB555,
                "16-bit grey stays grey");
    }

    void CheckOtherWays() const
    {
        const std::uint64_t expected = Digest(m_result);
        Promise(Digest(Run(m_source, *m_params, ThreadsForSamePixels())) == expected,
                "threads change no pixel");

        const auto limit = KRTCore::LimitInstructionSet(KRTCore::InstructionSet::Baseline);
        const CDIBPtr baseline = Run(m_source, *m_params, 1);
        // The earlier limit is put back before the promise is checked, since a throw would
        // otherwise leave the baseline in force for later trials.
        KRTCore::LimitInstructionSet(limit);
        Promise(Digest(baseline) == expected, "the instruction set changes no pixel");

        // The blur truncates in chunks where it otherwise rounds.
        const CDIBPtr fromChunks = Run(ChunkedCopy(m_source, 3), *m_params, 1);
        // A source in chunks may be refused. The blur just has to run; for other filters the
        // result is joined into one block before its digest is compared.
        Promise(!fromChunks || Is(FilterTypeId::GaussianBlur) ||
                    Digest(CDIB::MakeContiguous(fromChunks)) == expected,
                "chunks change no pixel");
    }

    void CheckCancellation()
    {
        const auto params = m_params->Clone();
        Listener counter;
        params->progress.callback = Listener::Hear;
        params->progress.user = &counter;
        // This compares only whether there is a result, not its pixels.
        Promise(!Run(m_source, *params, m_threads) == !m_result, "a listener changes nothing");
        Promise(!counter.calledElsewhere, "only the calling thread reports");
        // Without any report there is nothing to cancel, and the remainder below would divide by
        // zero.
        if (counter.calls == 0)
            return;

        // The chosen call has to be one that takes place. After 5 reports that is the last one,
        // number 4, or any from 0 to 4. The next run uses the same thread count, so that the
        // numbers still apply.
        Listener canceller = {m_draw.Flag() ? counter.calls - 1 : m_draw.Within(0, 0xFFFF) % counter.calls};
        params->progress.user = &canceller;
        Promise(!Run(m_source, *params, m_threads), "a cancelled run is empty");
    }

    void CheckInPlace() const
    {
        const auto params = m_params->Clone();
        params->inPlace = true;
        // The run may write into its source, so it gets a copy.
        const CDIBPtr source = CloneDIB(m_source);
        const CDIBPtr result = Run(source, *params, ThreadsForSamePixels());
        // A result of another size cannot share the pixels of the source, so it is not compared
        // here.
        if (m_result && m_result->GetSize() == source->GetSize())
            Promise(Digest(result) == Digest(m_result), "in place changes no pixel");
        Promise(Digest(ExtractAlphaChannel(source)) == Digest(ExtractAlphaChannel(m_source)),
                "in place keeps the alpha");
    }

    void CheckDestination()
    {
        const auto params = m_params->Clone();
        const PixelFormat format =
            m_draw.Flag() ? m_source->GetFormat() : kPixelFormats[m_draw.Within(0, 10)];
        const Size size =
            m_draw.Flag() ? m_source->GetSize() : Size{m_draw.Within(1, 50), m_draw.Within(1, 50)};
        params->destination = NoisePicture(format, size);
        params->firstRow = m_draw.Int(0, 2);
        // The end may lie one row before or after the last, and for low pictures the range can be
        // empty or reversed.
        params->endRow = m_draw.Int(size.height - 1, size.height + 1);
        // A filter may ignore a destination that does not suit it. The depth matters only when
        // that same picture comes back.
        if (Run(m_source, *params, m_draw.Flag() ? 1 : m_threads) == params->destination)
            Promise(m_result == nullptr || m_result->GetBitsPerPixel() == BitsPerPixel(format),
                    "a destination has the result's depth");
    }

    void CheckRefusals() const
    {
        // A local type that no filter can know, so parameters built on it are foreign to each of
        // them.
        struct Foreign {
            bool operator==(const Foreign&) const = default;
        };
        const FilterParams<Foreign> foreign;
        const auto filter = m_entry.makeFilter();
        const CDIBPtr colour = NoisePicture(PF_BGR24, {12, 12});
        Promise(!filter->RunBasic(colour, nullptr), "null parameters are refused");
        Promise(!m_entry.hasSettings || !filter->RunBasic(colour, &foreign),
                "foreign parameters are refused");
        Promise(!filter->RunBasic(nullptr, m_params.get()), "an empty source is refused");

        const auto params = m_params->Clone();
        params->autoConvert = false;
        // Without conversion the filter may refuse the format, so only the padding of an actual
        // result is checked.
        const CDIBPtr unconverted = Run(m_source, *params, 1);
        Promise(!unconverted || HasClearPadding(unconverted),
                "an unconverted source is refused or processed");
    }

    const CatalogueEntry& m_entry;
    CDIBPtr m_source;
    // Declared before m_params, whose settings can point to objects kept here. Members are
    // destroyed in reverse order, so the parameters go first.
    Draw m_draw;
    std::unique_ptr<CFilterParams> m_params;
    int m_threads;
    CDIBPtr m_result;
};

} // namespace

CDIBPtr RunTrial(const CatalogueEntry& entry, const CDIBPtr& source, const Dice& dice)
{
    return Trial(entry, source, dice).CheckEverything();
}
