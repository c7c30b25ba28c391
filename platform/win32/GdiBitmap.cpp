/*
 * Releases an owned bitmap through DeleteObject when its pointer is destroyed.
 */
#include "platform/GdiBitmap.h"

#include <windows.h>

namespace Platform {

void GdiBitmapDeleter::operator()(void* handle) const noexcept
{
    DeleteObject(handle);
}

} // namespace Platform
