/*
 * Picks a graphics adapter in one pass over the list, with the first entry as the one to beat; a
 * later entry needs more memory and a maker's name that IsDiscreteCard finds in its description.
 */
#include "Common/PImage/direct2d/AdapterChoice.h"

#include <algorithm>
#include <array>

namespace direct2d {
namespace {

bool IsDiscreteCard(std::u16string description)
{
    constexpr std::array kMakers = {u"amd", u"ati", u"nvidia"};
    for (char16_t& letter : description) {
        if (letter >= u'A' && letter <= u'Z')
            letter += u'a' - u'A';
    }
    return std::ranges::any_of(
        kMakers, [&](const char16_t* maker) { return description.find(maker) != description.npos; });
}

} // namespace

std::optional<std::size_t> BetterAdapter(std::span<const std::optional<AdapterInfo>> adapters)
{
    if (adapters.empty() || !adapters.front())
        return std::nullopt;

    std::optional<std::size_t> chosen;
    for (std::size_t i = 1; i < adapters.size(); ++i) {
        // Entry 0 was checked above and `chosen` is only set to a filled entry, so the dereference
        // is valid. With qualifying cards of 2, 8 and 8 units, index 1 stays chosen, because a tie
        // does not replace it.
        const std::uint64_t best = adapters[chosen.value_or(0)]->dedicatedVideoMemory;
        if (adapters[i] && adapters[i]->dedicatedVideoMemory > best &&
            IsDiscreteCard(adapters[i]->description))
            chosen = i;
    }
    return chosen;
}

} // namespace direct2d
