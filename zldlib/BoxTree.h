#pragma once

#include "zldlib/boxes/Container.h"

namespace ZLDLib {

/// An empty box of any type that may stand at the top level, in `meta` or in `ipco`; null for any other.
/// It makes its children the same way, and refuses on reading a brand, handler or version that is not ours.
[[nodiscard]] Boxes::BoxPtr CreateBox(const std::string& type);

/// The boxes of a document, which is sure to have our brand and an `iprp` with a `lein`. A top-level `idat`
/// points into `document`.
[[nodiscard]] std::unique_ptr<Boxes::Container> ReadFile(ByteView document);

} // namespace ZLDLib
