#pragma once

#include "Common/PImage/framework/CImageFilter.h"

#include <memory>

/// A newly built filter of that type, or null when the table has none. Defined by filters/.
[[nodiscard]] std::unique_ptr<CImageFilter> CreateFilter(FilterTypeId type);
