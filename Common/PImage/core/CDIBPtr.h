#pragma once

#include <memory>

class CDIB;

/// The shared handle of a bitmap. From a function that makes one, empty means failed or cancelled.
using CDIBPtr = std::shared_ptr<CDIB>;
