/*
 * The process-wide limit can only lower the choice: without AVX2 the answer is Baseline whatever
 * the limit, which is read anew at each call.
 */
#include "Common/KRTCore/Dispatch.h"

#include <atomic>

namespace KRTCore {
namespace {

std::atomic<InstructionSet> g_limit = InstructionSet::Avx2;

} // namespace

InstructionSet ActiveInstructionSet() noexcept
{
    return __builtin_cpu_supports("avx2") ? g_limit.load(std::memory_order_relaxed)
                                          : InstructionSet::Baseline;
}

InstructionSet LimitInstructionSet(InstructionSet limit) noexcept
{
    return g_limit.exchange(limit);
}

} // namespace KRTCore
