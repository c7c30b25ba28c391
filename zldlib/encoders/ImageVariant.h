#pragma once

namespace ZLDLib {

/// What an image item is to its layer. Each has a codec of its own, which refuses the other's items.
enum class ImageVariant { Colour, Mask };

} // namespace ZLDLib
