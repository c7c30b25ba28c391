// quitting_host DOCUMENT MODE [LIBRARY...]
//
// A host that ends its process while its own threads are in the module, as a viewer does that is closed
// during a decode. Eight threads open DOCUMENT and decode its main image at twice its size.
//   --busy MILLISECONDS   they decode without end, and the host quits after that time
//   --settled             each decodes a few pages and then waits, and the host quits when all have
// Each LIBRARY is loaded after the module. The host ends with kQuitStatus, unless something fails first.
#include "host/Module.h"
#include "host/Page.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <latch>
#include <thread>

namespace {

constexpr int kQuitStatus = 7;
constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;
constexpr int kHostThreads = 8;
constexpr int kSettledPages = 3;

/// All that the host's threads use. It is never freed, and stays reachable from here to the end.
struct Session {
    Host::Module module;
    std::vector<std::uint8_t> document;
    std::latch settled{kHostThreads};
};
Session* g_session = nullptr;

[[noreturn]] void Fail(const char* what)
{
    std::cerr << "quitting_host: " << what << std::endl;
    std::_Exit(kFailureStatus);
}

std::vector<std::uint8_t> ReadDocument(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.empty())
        Fail("cannot read the document");
    return bytes;
}

/// Opens the document and decodes its main image at twice its size, `pages` times or for ever.
void Decode(const Host::Module& module, std::span<const std::uint8_t> document, int pages)
{
    const Host::Image image = Host::Open(module, document);
    ImageInfo info = {};
    if (!image || module.GetImageInfo(image.get(), &info) != IDP_OK)
        Fail("cannot open the document");
    const Host::GlobalBlock kinds(info.metadataKinds);
    const PageDecodeParams request =
        Host::PageRequest(static_cast<int>(2 * info.width), static_cast<int>(2 * info.height));
    for (int page = 0; pages == 0 || page < pages; ++page) {
        PageDecodeResult result = {};
        if (module.PageDecode(image.get(), &request, &result) != IDP_OK)
            Fail("cannot decode the page");
        const Host::Page decoded(result.bitmap);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::filesystem::path> arguments = Host::Arguments(argc, argv);
    const std::string mode = arguments.size() >= 2 ? arguments[1].string() : "";
    int milliseconds = 0;
    const bool busy = mode == "--busy" && arguments.size() >= 3;
    if (busy) {
        const std::string text = arguments[2].string();
        std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    }
    if (!busy && mode != "--settled") {
        std::cerr << "usage: quitting_host DOCUMENT (--busy MILLISECONDS | --settled) [LIBRARY...]\n";
        return kUsageStatus;
    }

    // A host that quits keeps its module loaded to the end.
    g_session = new Session{Host::Module(), ReadDocument(arguments[0])};
    Session& session = *g_session;
    if (session.module.InitW(nullptr) != IDP_OK)
        Fail("cannot start the module");
    for (std::size_t i = busy ? 3 : 2; i < arguments.size(); ++i) {
        if (!Host::OpenLibrary(std::filesystem::absolute(arguments[i])))
            Fail("cannot load a library");
    }

    for (int i = 0; i < kHostThreads; ++i) {
        std::thread([&session, busy] {
            Decode(session.module, session.document, busy ? 0 : kSettledPages);
            session.settled.count_down();
            for (;;)
                std::this_thread::sleep_for(std::chrono::hours(1));
        }).detach();
    }
    if (busy)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    else
        session.settled.wait();
    return kQuitStatus;
}
