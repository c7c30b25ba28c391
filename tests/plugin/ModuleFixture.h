#pragma once

#include "host/Module.h"
#include "host/Page.h"
#include "platform/FileContents.h"
#include "tests/support/Checks.h"
#include "tests/support/Documents.h"

#include <random>

struct Decoded {
    int code;
    std::uint32_t flags = 0;
    std::vector<std::uint8_t> packed = {};
};

inline PageDecodeParams Request(Size size, int mode = 1, int page = 0)
{
    PageDecodeParams params = Host::PageRequest(size.width, size.height);
    params.page = page;
    params.mode = mode;
    return params;
}

inline Decoded Decode(const Host::Module& module, const Host::Image& image, const PageDecodeParams& params)
{
    PageDecodeResult result = {};
    const int code = module.PageDecode(image.get(), &params, &result);
    if (code != IDP_OK)
        return {code};
    const Host::Page page(result.bitmap);
    return {code, result.flags, {page.Bytes().begin(), page.Bytes().end()}};
}

/// A file name of this test's own. The file is removed afterwards.
struct ScratchFile {
    const std::filesystem::path path = "scratch " + std::to_string(std::random_device()());
    const std::u16string name = path.u16string();

    ~ScratchFile() { std::filesystem::remove(path); }
};

/// How quitting_host ends when it has quit as planned.
constexpr int kQuitStatus = 7;

/// Writes the document for quitting_host, whose threads decode it at twice its size.
[[nodiscard]] inline bool WriteQuittingHostDocument(const ScratchFile& file)
{
    return Platform::WriteFileContents(
        file.name, MakeDocument({PhotoPicture(PF_BGR24, {451, 300}), NoisePicture(PF_BGR24, {3, 2})}));
}

/// The real module, loaded as a host loads it.
class LoadedModule : public testing::Test {
protected:
    LoadedModule() { module.InitW(nullptr); }
    ~LoadedModule() override { module.Free(); }

    Host::Image Open(const std::vector<CDIBPtr>& pictures, const MD_MetadataList* metadata = nullptr)
    {
        return Host::Open(module, MakeDocument(pictures, metadata));
    }

    const Host::Module module;
    const CDIBPtr tiny = NoisePicture(PF_BGR24, {3, 2});
};

/// The threads of this process.
int CountThreads();

/// Runs `work` on a new thread made by the system alone, as a host's is, and waits for its end.
void RunOnHostThread(KRTCore::FunctionRef<void()> work);
