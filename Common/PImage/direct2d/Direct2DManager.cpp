/*
 * Builds the chain from a Direct3D 11 device to a Direct2D context, and keeps the process's shared
 * manager behind a mutex. CreateDirect2DContext makes a factory, then a device on the chosen
 * adapter or on WARP, and wraps the context made from them. An unsupported graphics card leads to
 * WARP inside device creation, while a lack of 16-bit buffers leads to a second, separate chain.
 * The manager is not consulted here, so callers must check for one themselves.
 */
#include "Common/PImage/direct2d/Direct2DManager.h"

#include "Common/PImage/core/DebugTrace.h"
#include "Common/PImage/direct2d/AdapterChoice.h"
#include "Common/PImage/direct2d/Direct2DErrors.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace {

using direct2d::Succeeded;
using Driver = CDirect2DManager::Driver;

// Guards the pointer below, not the manager it points to.
std::mutex g_Direct2DManagerMutex;
std::shared_ptr<CDirect2DManager> g_Direct2DManager;

constexpr direct2d::Step CreationStep(int line)
{
    return {R"(Common\PImage\Direct2DManager)", line,
            "CDirect2DManager::CreateDirect2DDeviceContextFromFactory"};
}

constexpr direct2d::Step kFallBackToWarp = CreationStep(99);
constexpr direct2d::Step kCreateD3DDevice = CreationStep(108);
constexpr direct2d::Step kQueryD3DDevice1 = CreationStep(123);
constexpr direct2d::Step kQueryDxgiDevice = CreationStep(131);
constexpr direct2d::Step kCreateD2DDevice = CreationStep(142);
constexpr direct2d::Step kCreateContext = CreationStep(152);

HRESULT CreateDeviceOn(Driver driver, ComPtr<ID3D11Device>& device)
{
    // Direct3D tries these in order and takes the first that the adapter supports, so the highest
    // must stay in front.
    constexpr std::array kLevels = {D3D_FEATURE_LEVEL_11_0, D3D_FEATURE_LEVEL_10_1, D3D_FEATURE_LEVEL_10_0};

    // Direct3D takes either an adapter or a driver type, never both.
    const ComPtr<IDXGIAdapter1> adapter =
        driver == Driver::Hardware ? CDirect2DManager::ChooseAdapter() : nullptr;
    const D3D_DRIVER_TYPE type = driver == Driver::Hardware ? D3D_DRIVER_TYPE_HARDWARE : D3D_DRIVER_TYPE_WARP;
    // Direct2D can share only a device made with BGRA support. Without a chosen adapter, the
    // hardware type lets Direct3D pick the default one.
    return D3D11CreateDevice(adapter.Get(), adapter ? D3D_DRIVER_TYPE_UNKNOWN : type, nullptr,
                             D3D11_CREATE_DEVICE_BGRA_SUPPORT, kLevels.data(), kLevels.size(),
                             D3D11_SDK_VERSION, device.ReleaseAndGetAddressOf(), nullptr, nullptr);
}

ComPtr<ID3D11Device> CreateD3DDevice(Driver driver)
{
    ComPtr<ID3D11Device> device;
    const HRESULT result = CreateDeviceOn(driver, device);
    // Only this code leads to WARP. Any other failure is reported and ends the attempt, and a
    // success is returned at once.
    if (result != DXGI_ERROR_UNSUPPORTED)
        return Succeeded(result, kCreateD3DDevice) ? device : nullptr;

    if (FAILED(CreateDeviceOn(Driver::Warp, device))) {
        // The first failure says more about the machine than the second.
        ReportD2DError(result, kFallBackToWarp.path, kFallBackToWarp.line, kFallBackToWarp.function);
        return nullptr;
    }
    DebugTrace("      ********     USING WARP FOR DIRECT2D     ************");
    return device;
}

std::optional<direct2d::AdapterInfo> Describe(const ComPtr<IDXGIAdapter1>& adapter)
{
    DXGI_ADAPTER_DESC description = {};
    if (!adapter || FAILED(adapter->GetDesc(&description)))
        return std::nullopt;
    const auto& text = description.Description;
    // The description is an array of fixed size, so the name is cut at its first zero.
    return direct2d::AdapterInfo{{std::begin(text), std::ranges::find(text, L'\0')},
                                 description.DedicatedVideoMemory};
}

std::shared_ptr<CDirect2DContextWrapper> CreateContextOn(Driver driver)
{
    ComPtr<ID2D1Factory1> factory;
    const D2D1_FACTORY_OPTIONS options = {D2D1_DEBUG_LEVEL_NONE};
    if (FAILED(D2D1CreateFactory(D2D1_FACTORY_TYPE_MULTI_THREADED, options, factory.GetAddressOf())))
        return nullptr;
    return CDirect2DManager::CreateDirect2DDeviceContextFromFactory(factory, driver);
}

} // namespace

std::shared_ptr<CDirect2DContextWrapper>
CDirect2DManager::CreateDirect2DDeviceContextFromFactory(const ComPtr<ID2D1Factory1>& factory, Driver driver)
{
    const ComPtr<ID3D11Device> baseDevice = CreateD3DDevice(driver);
    ComPtr<ID3D11Device1> device;
    ComPtr<IDXGIDevice> dxgiDevice;
    ComPtr<ID2D1Device> d2dDevice;
    ComPtr<ID2D1DeviceContext> context;
    // Each step needs the object made by the one before, and the && chain stops at the first
    // failure. A null baseDevice has already been reported by CreateD3DDevice.
    if (!baseDevice || !Succeeded(baseDevice->QueryInterface(device.GetAddressOf()), kQueryD3DDevice1) ||
        !Succeeded(device->QueryInterface(dxgiDevice.GetAddressOf()), kQueryDxgiDevice) ||
        !Succeeded(factory->CreateDevice(dxgiDevice.Get(), &d2dDevice), kCreateD2DDevice) ||
        !Succeeded(d2dDevice->CreateDeviceContext(D2D1_DEVICE_CONTEXT_OPTIONS_NONE, &context),
                   kCreateContext))
        return nullptr;

    // Sizes and offsets then count pixels whatever the DPI. In the default unit, a length of 100
    // would cover 200 pixels at 192 DPI.
    context->SetUnitMode(D2D1_UNIT_MODE_PIXELS);
    return std::make_shared<CDirect2DContextWrapper>(factory, context, device);
}

ComPtr<IDXGIAdapter1> CDirect2DManager::ChooseAdapter()
{
    const std::vector<ComPtr<IDXGIAdapter1>> adapters = EnumAdapters();
    // An adapter that cannot be described keeps an empty entry, so that the index from
    // BetterAdapter also fits the adapter list.
    std::vector<std::optional<direct2d::AdapterInfo>> descriptions(adapters.size());
    std::ranges::transform(adapters, descriptions.begin(), Describe);
    const std::optional<std::size_t> better = direct2d::BetterAdapter(descriptions);
    return better ? adapters[*better] : nullptr;
}

std::vector<ComPtr<IDXGIAdapter1>> CDirect2DManager::EnumAdapters()
{
    ComPtr<IDXGIFactory1> factory;
    if (FAILED(CreateDXGIFactory1(__uuidof(IDXGIFactory1), &factory)))
        return {};

    // DXGI_ERROR_NOT_FOUND ends the list. So does any other failure, which might be the answer for ever.
    std::vector<ComPtr<IDXGIAdapter1>> adapters;
    ComPtr<IDXGIAdapter1> adapter;
    // The & operator releases the adapter of the previous round, while the list holds its own
    // reference to it.
    for (UINT index = 0; SUCCEEDED(factory->EnumAdapters1(index, &adapter)); ++index)
        adapters.push_back(adapter);
    return adapters;
}

std::shared_ptr<CDirect2DManager> GetDirect2DManager()
{
    // The pointer is copied under the lock, so a caller's manager stays alive even if another is
    // installed meanwhile.
    const std::lock_guard lock(g_Direct2DManagerMutex);
    return g_Direct2DManager;
}

void SetDirect2DManager(std::shared_ptr<CDirect2DManager> manager)
{
    const std::lock_guard lock(g_Direct2DManagerMutex);
    g_Direct2DManager = std::move(manager);
}

std::shared_ptr<CDirect2DContextWrapper> CreateDirect2DContext(bool needs16Bits)
{
    std::shared_ptr<CDirect2DContextWrapper> wrapper = CreateContextOn(Driver::Hardware);
    // Buffer support can only be asked of a finished device, so the hardware chain is built first
    // and dropped if it falls short.
    if (wrapper && needs16Bits && !wrapper->Has16BitBuffers())
        return CreateContextOn(Driver::Warp);
    return wrapper;
}
