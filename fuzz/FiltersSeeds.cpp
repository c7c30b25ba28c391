#include "Common/KRTCore/Random.h"
#include "fuzz/Seeds.h"
#include "tests/sweep/FilterCatalogue.h"

/// Random choices, a few times for each filter. The first byte chooses the filter.
Seeds MakeSeeds()
{
    KRTCore::RandomGenerator random;
    Seeds seeds(3 * FilterCatalogue().size(), std::vector<std::uint8_t>(400));
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        std::ranges::generate(seeds[i], [&] { return random.Next() >> 4; });
        seeds[i].front() = static_cast<std::uint8_t>(i);
    }
    return seeds;
}
