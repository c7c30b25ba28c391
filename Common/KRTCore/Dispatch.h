#pragma once

namespace KRTCore {

enum class InstructionSet { Baseline, Avx2 };

/// The best instruction set that both the processor and the limit allow.
[[nodiscard]] InstructionSet ActiveInstructionSet() noexcept;

/// Keeps the whole process from using more than `limit`, so that the variants of a kernel can be compared.
/// Returns the previous limit.
InstructionSet LimitInstructionSet(InstructionSet limit) noexcept;

namespace Detail {

template <class Kernel, class... Args>
[[gnu::flatten, gnu::noinline]] auto RunBaseline(Kernel kernel, Args... args)
{
    return kernel(args...);
}

template <class Kernel, class... Args>
[[gnu::flatten, gnu::noinline, gnu::target("avx2")]] auto RunAvx2(Kernel kernel, Args... args)
{
    return kernel(args...);
}

} // namespace Detail

/// Calls `kernel(args...)`, compiled with everything it calls once for any x86-64 processor and once for
/// AVX2. Meant for a row's worth of work.
///
/// The kernel is a lambda or a function object; a function pointer would hide its body. Pointers, counts and
/// coefficients should reach it by value: a store through a byte pointer might change whatever is held by
/// reference, and that stops the vectoriser.
template <class Kernel, class... Args>
auto Dispatch(const Kernel& kernel, const Args&... args)
{
    if (ActiveInstructionSet() == InstructionSet::Avx2)
        return Detail::RunAvx2(kernel, args...);
    return Detail::RunBaseline(kernel, args...);
}

/// The same for a named function: Dispatch<BlendRow<Bgr24>>(in, out, width).
template <auto Function, class... Args>
auto Dispatch(const Args&... args)
{
    return Dispatch([](const auto&... values) { return Function(values...); }, args...);
}

} // namespace KRTCore
