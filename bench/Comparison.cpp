#include "bench/Comparison.h"

#include "Common/KRTCore/Threads.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

double MillisecondsOf(KRTCore::FunctionRef<void()> work)
{
    // Lets the other side's thread pool stop spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Prints the cases as a Markdown table.
class RatioReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override
    {
        std::printf("%d threads\n\n| %-40s | %8s | %-36s | %8s | %6s | %-11s |\n",
                    KRTCore::AvailableThreads(), "case", "ms", "peer", "ms", "ratio", "at most");
        std::puts("|---|--:|---|--:|--:|---|");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::printf("| %-40s | failed |\n", run.run_name.function_name.c_str());
                m_failed = true;
            } else {
                PrintRow(run);
            }
            std::fflush(stdout);
        }
    }

    [[nodiscard]] bool Failed() const { return m_failed; }

private:
    static void PrintRow(const Run& run)
    {
        const double ours = run.counters.at("ours");
        const double theirs = run.counters.at("theirs");
        const double target = run.counters.at("target");
        std::printf("| %-40s | %8.1f | %-36s | %8.1f | %6.2f | ", run.run_name.function_name.c_str(), ours,
                    run.report_label.c_str(), theirs, ours / theirs);
        if (target > 0)
            std::printf("%-4.1f %-6s |\n", target, ours / theirs > target ? "missed" : "");
        else
            std::printf("%-11s |\n", "");
    }

    bool m_failed = false;
};

} // namespace

void Compare(benchmark::State& state, KRTCore::FunctionRef<bool()> ours, Peer peer,
             KRTCore::FunctionRef<void()> theirs)
{
    if (!ours()) {
        state.SkipWithError("failed");
        return;
    }
    theirs();

    std::vector<double> ourTimes;
    std::vector<double> theirTimes;
    while (state.KeepRunning()) {
        ourTimes.push_back(MillisecondsOf([&] { ours(); }));
        theirTimes.push_back(MillisecondsOf(theirs));
        state.SetIterationTime(ourTimes.back() / 1000);
    }
    state.SetLabel(peer.name);
    state.counters = {{"ours", Median(ourTimes)}, {"theirs", Median(theirTimes)}, {"target", peer.target}};
}

cv::Mat AsMat(const CDIBPtr& picture)
{
    const CDIBBits bits = picture->LockBits().value();
    const int type = CV_MAKETYPE(picture->Is16BitPerChannel() ? CV_16U : CV_8U, picture->GetChannelCount());
    return {bits.height, bits.width, type, bits.pixels, static_cast<std::size_t>(bits.stride)};
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    SetDIBFactory(std::make_shared<CDIBFactory>());
    cv::setNumThreads(KRTCore::AvailableThreads());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.Failed() ? 1 : 0;
}
