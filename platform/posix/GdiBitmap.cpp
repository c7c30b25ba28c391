#include "platform/GdiBitmap.h"

namespace Platform {

// Without GDI a handle stands for nothing that needs releasing.
void GdiBitmapDeleter::operator()(void* /*handle*/) const noexcept {}

} // namespace Platform
