#pragma once

#include "Common/PImage/core/CDIB.h"

#include <atomic>
#include <memory>

/// The allocator of all bitmaps. It never throws: whatever cannot be made is an empty handle.
/// Any thread may use it.
class CDIBFactory {
public:
    /// A new bitmap whose pixels are not cleared. A failure is traced.
    [[nodiscard]] CDIBPtr GetDIB(const DIBShape& shape, int flags = 0,
                                 Placement placement = Placement::Anywhere) noexcept;

    /// A view of a contiguous parent's memory, which it keeps alive and locked.
    [[nodiscard]] CDIBPtr GetBandDIB(const DIBShape& shape, const CDIBPtr& parent,
                                     std::ptrdiff_t offset) noexcept;

    /// A copy with the source's shape, pixels and flags.
    [[nodiscard]] CDIBPtr CloneDIB(const CDIBPtr& source, Placement placement = Placement::Anywhere) noexcept;

    void SetAllowChunked(bool allow) { m_allowChunked = allow; }
    [[nodiscard]] bool GetAllowChunked() const { return m_allowChunked; }

    /// Whether this factory has ever failed to make a bitmap.
    [[nodiscard]] bool HasAllocationFailed() const { return m_allocationFailed; }

private:
    std::atomic<bool> m_allocationFailed = false;
    std::atomic<bool> m_allowChunked = false;
};

/// The process's factory, or null while none is installed.
[[nodiscard]] std::shared_ptr<CDIBFactory> GetDIBFactory();
void SetDIBFactory(std::shared_ptr<CDIBFactory> factory);

// Bitmaps from the process's factory. Each is empty on failure, for an empty argument, and without a factory.

[[nodiscard]] CDIBPtr NewDIB(const DIBShape& shape, Placement placement = Placement::Anywhere);

/// A palette format gets the grey ramp.
[[nodiscard]] CDIBPtr NewDIB(Size size, PixelFormat format);

/// A bitmap with the model's depth, palette and grey marker, and with its size unless another is given.
/// A size below 1 gives an empty handle.
[[nodiscard]] CDIBPtr NewDIBLike(const CDIBPtr& model);
[[nodiscard]] CDIBPtr NewDIBLike(const CDIBPtr& model, Size size);

[[nodiscard]] CDIBPtr CloneDIB(const CDIBPtr& source);

/// A view of the rows from `firstRow` up to `endRow`.
[[nodiscard]] CDIBPtr ViewOfRows(const CDIBPtr& parent, int firstRow, int endRow);
