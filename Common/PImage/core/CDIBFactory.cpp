/*
 * Creates bitmaps and turns every exception of their constructors into an empty handle plus a
 * failure mark. The free functions check their arguments, fetch the process's factory under a
 * mutex and pass the work to it, so without an installed factory they return empty handles.
 */
#include "Common/PImage/core/CDIBFactory.h"

#include "Common/KRTCore/Rounding.h"
#include "Common/PImage/core/DebugTrace.h"

#include <mutex>

namespace {

/// The factory that makes every bitmap, and its lock.
struct SharedFactory {
    std::mutex mutex;
    std::shared_ptr<CDIBFactory> factory;
};

/// Never destroyed: a host's threads may still be making bitmaps while its process ends and runs the
/// static destructors.
SharedFactory& Shared()
{
    static auto* const shared = new SharedFactory();
    return *shared;
}

int KibibytesOf(const DIBShape& shape)
{
    // The unsigned product wraps for absurd shapes instead of overflowing; the result is only
    // traced. 1024 x 1024 pixels of 24 bits give 24576 * 1024 / 8192 = 3072 KB.
    const auto rowBits = static_cast<int>(static_cast<unsigned>(shape.width) * shape.bitsPerPixel);
    return KRTCore::MulDiv(rowBits, shape.height, 8 * 1024);
}

/// A header may have a negative size, but a computed one that is negative is a mistake.
bool IsPositive(Size size)
{
    return size.width > 0 && size.height > 0;
}

} // namespace

CDIBPtr CDIBFactory::GetDIB(const DIBShape& shape, int flags, Placement placement) noexcept
{
    try {
        // Only Anywhere is narrowed to OneBlock; a placement for the host stays as asked.
        const bool refusesChunks = placement == Placement::Anywhere && !m_allowChunked;
        return std::make_shared<CDIB>(shape, refusesChunks ? Placement::OneBlock : placement, flags);
    } catch (...) {
        m_allocationFailed = true;
        DebugTrace("CDIBFactory::GetDIB: DIB allocation failed (%d x %d x %d BPP - %d KB)\n", shape.width,
                   shape.height, shape.bitsPerPixel, KibibytesOf(shape));
        return {};
    }
}

CDIBPtr CDIBFactory::GetBandDIB(const DIBShape& shape, const CDIBPtr& parent, std::ptrdiff_t offset) noexcept
{
    try {
        // A missing parent gives an empty handle without being marked as a failed allocation.
        return parent ? std::make_shared<CDIB>(shape, parent, offset) : nullptr;
    } catch (...) {
        m_allocationFailed = true;
        return {};
    }
}

CDIBPtr CDIBFactory::CloneDIB(const CDIBPtr& source, Placement placement) noexcept
{
    if (!source)
        return {};
    CDIBPtr copy = GetDIB(source->GetShape(), source->GetFlags(), placement);
    if (copy && copy->SetBits(source))
        return copy;
    // GetDIB marks its own failures, but not a copy whose pixels could not be locked.
    m_allocationFailed = true;
    return {};
}

std::shared_ptr<CDIBFactory> GetDIBFactory()
{
    SharedFactory& shared = Shared();
    const std::lock_guard lock(shared.mutex);
    // The caller gets a handle of its own, so the factory outlives a replacement made while it is
    // in use.
    return shared.factory;
}

void SetDIBFactory(std::shared_ptr<CDIBFactory> factory)
{
    SharedFactory& shared = Shared();
    const std::lock_guard lock(shared.mutex);
    shared.factory = std::move(factory);
}

CDIBPtr NewDIB(const DIBShape& shape, Placement placement)
{
    const std::shared_ptr<CDIBFactory> factory = GetDIBFactory();
    return factory ? factory->GetDIB(shape, 0, placement) : nullptr;
}

CDIBPtr NewDIB(Size size, PixelFormat format)
{
    if (!IsPositive(size))
        return {};
    return NewDIB({size.width, size.height, BitsPerPixel(format), {}, format == PF_GREY16});
}

CDIBPtr NewDIBLike(const CDIBPtr& model)
{
    // GetShape carries absolute sizes, so a model with a negative size in its header gives a
    // bitmap with a positive one.
    return model ? NewDIB(model->GetShape()) : nullptr;
}

CDIBPtr NewDIBLike(const CDIBPtr& model, Size size)
{
    return model && IsPositive(size) ? NewDIB(model->GetShape(size)) : nullptr;
}

CDIBPtr CloneDIB(const CDIBPtr& source)
{
    const std::shared_ptr<CDIBFactory> factory = GetDIBFactory();
    return factory ? factory->CloneDIB(source) : nullptr;
}

CDIBPtr ViewOfRows(const CDIBPtr& parent, int firstRow, int endRow)
{
    const std::shared_ptr<CDIBFactory> factory = GetDIBFactory();
    if (!factory || !parent || firstRow < 0 || endRow <= firstRow)
        return {};
    // Rows 10 to 30 at a stride of 100 become a view 20 rows high at offset 1000. An endRow beyond
    // the parent is caught by the view's constructor, which also marks a failure.
    return factory->GetBandDIB(parent->GetShape({parent->GetWidth(), endRow - firstRow}), parent,
                               std::ptrdiff_t{firstRow} * parent->GetStride());
}
