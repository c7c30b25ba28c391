#pragma once

#include "Common/PImage/direct2d/Direct2DContextWrapper.h"

#include <memory>
#include <vector>

/// Makes the devices that Direct2D draws with. The graphics card is used only while the process has a
/// manager, and the module itself installs none.
class CDirect2DManager {
public:
    /// Hardware falls back to WARP, the software rasteriser, on a machine that has no suitable card.
    enum class Driver { Hardware, Warp };

    /// Null on failure, which is reported.
    [[nodiscard]] static std::shared_ptr<CDirect2DContextWrapper>
    CreateDirect2DDeviceContextFromFactory(const ComPtr<ID2D1Factory1>& factory, Driver driver);

    /// Null stands for the system's default adapter.
    [[nodiscard]] static ComPtr<IDXGIAdapter1> ChooseAdapter();

    [[nodiscard]] static std::vector<ComPtr<IDXGIAdapter1>> EnumAdapters();
};

/// The process's manager, or null while none is installed.
[[nodiscard]] std::shared_ptr<CDirect2DManager> GetDirect2DManager();
void SetDirect2DManager(std::shared_ptr<CDirect2DManager> manager);

/// A new factory, device and context, which share nothing with those of other calls. Work that `needs16Bits`
/// goes to WARP if the card has no such buffers. Null on failure.
[[nodiscard]] std::shared_ptr<CDirect2DContextWrapper> CreateDirect2DContext(bool needs16Bits);
