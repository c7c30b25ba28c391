#include "bench/Comparison.h"

#include "Common/KRTCore/Threads.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include <malloc.h>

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

double PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024;
}

/// Prints the cases as a Markdown table.
class RatioReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override
    {
        std::printf("%d threads\n\n| %-40s | %10s | %-36s | %10s | %6s | %-11s |\n",
                    KRTCore::AvailableThreads(), "case", "ours", "peer", "theirs", "ratio", "at most");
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
        const char* unit = run.counters.contains("memory") ? "MB" : "ms";
        std::printf("| %-40s | %7.1f %s | %-36s | %7.1f %s | %6.2f | ", run.run_name.function_name.c_str(),
                    ours, unit, run.report_label.c_str(), theirs, unit, ours / theirs);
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

void ComparePeakMemory(benchmark::State& state, KRTCore::FunctionRef<bool()> ours, Peer peer, double bytes)
{
    constexpr double kMegabyte = 1e6;
    std::vector<double> peaks;
    while (state.KeepRunning()) {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5"; // Lowers the peak to what is held now.
        const double before = PeakResidentBytes();
        if (!ours())
            return state.SkipWithError("failed");
        peaks.push_back(PeakResidentBytes() - before);
    }
    state.SetLabel(peer.name);
    state.counters = {{"ours", Median(peaks) / kMegabyte},
                      {"theirs", bytes / kMegabyte},
                      {"target", peer.target},
                      {"memory", 1}};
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
