// Times the real module's page decode with nothing but the standard library, so that the same measurement
// can be made of the Windows build and of the Linux build.

#include "host/Module.h"
#include "host/Page.h"
#include "tests/support/Documents.h"
#include "tests/support/Pictures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr Size kPhotoSize = {6000, 4000};

/// The median time of a decode, or a negative number when one fails.
double Milliseconds(const Host::Module& module, DecodeImg* image, Size size)
{
    std::array<double, 15> times = {};
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        const PageDecodeParams params = Host::PageRequest(size.width, size.height);
        PageDecodeResult result = {};
        if (module.PageDecode(image, &params, &result) != IDP_OK)
            return -1;
        const Host::Page page(result.bitmap);
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

int main()
{
    SetDIBFactory(std::make_shared<CDIBFactory>());
    const Host::Module module;
    module.InitW(nullptr);
    const Host::Image image = Host::Open(
        module, MakeDocument({PhotoPicture(PF_BGR24, kPhotoSize), PhotoPicture(PF_BGR24, {3, 2})}));

    for (const Size size : {kPhotoSize, Size{1920, 1280}}) {
        const double time = Milliseconds(module, image.get(), size);
        if (time < 0)
            return 1;
        std::printf("%s, 24-bit page to %d x %d: %.1f ms\n",
                    Host::DefaultModulePath().filename().string().c_str(), size.width, size.height, time);
    }
}
