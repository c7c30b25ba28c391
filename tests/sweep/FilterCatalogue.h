#pragma once

#include "Common/PImage/framework/CImageFilter.h"
#include "tests/sweep/Dice.h"

#include <span>
#include <vector>

/// The choices for one run, and the owner of whatever its parameters point to.
class Draw : public Dice {
public:
    Draw(const Dice& dice, Size sourceSize) : Dice(dice), source(sourceSize) {}

    const Size source;

    template <class Object>
    Object* Keep(Object object)
    {
        const auto kept = std::make_shared<Object>(std::move(object));
        m_kept.push_back(kept);
        return kept.get();
    }

private:
    std::vector<std::shared_ptr<void>> m_kept;
};

struct CatalogueEntry {
    const char* name;
    bool hasSettings; ///< A filter without any may take every parameter record.
    std::unique_ptr<CImageFilter> (*makeFilter)();
    std::unique_ptr<CFilterParams> (*drawParams)(Draw& draw);
};

/// Every filter, with a way to draw its settings. Tame dice give settings that it can compute.
std::span<const CatalogueEntry> FilterCatalogue();
