#pragma once

#include <memory>

namespace Platform {

struct GdiBitmapDeleter {
    void operator()(void* handle) const noexcept;
};

/// An owned HBITMAP.
using GdiBitmap = std::unique_ptr<void, GdiBitmapDeleter>;

} // namespace Platform
