#pragma once

#include <cstdio>
#include <cstdlib>

/// Makes a finding of an input for which a promise does not hold.
inline void Invariant(bool holds, const char* promise)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", promise);
        std::abort();
    }
}
