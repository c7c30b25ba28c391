#pragma once

#include "tests/sweep/FilterCatalogue.h"

#include <stdexcept>

class BrokenPromise : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Runs a filter on `source` with drawn settings: on one thread and on many, on both instruction sets, from
/// chunks, in place, cancelled and with wrong arguments. Returns the plain result, which may be empty.
/// Throws BrokenPromise for anything that no filter may do.
CDIBPtr RunTrial(const CatalogueEntry& entry, const CDIBPtr& source, const Dice& dice);
