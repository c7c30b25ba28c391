/*
 * Drives the plug-in module from the command line as a viewer would. Options come from the
 * arguments, then Run loads and starts the module, and ProcessDocument opens the document, prints
 * what it says of itself and, on request, saves the page and the colour profile. Failures travel
 * as exceptions up to main, which prints them and returns 2 for wrong usage and 1 for other
 * errors.
 */
#include "host/Module.h"
#include "host/Options.h"
#include "host/Page.h"
#include "host/Report.h"

#include <fstream>
#include <iostream>

namespace Host {
namespace {

namespace fs = std::filesystem;

constexpr int kModeNearestRendition = 0;

// Turns a result code of the module into an exception. Two codes have a cause worth naming, and
// the others show just their number.
void Check(int code, const std::string& action)
{
    if (code == IDP_OK)
        return;
    const char* reason = code == IDP_NO_PROFILE        ? ": the document has none"
                         : code == IDP_RESAMPLE_FAILED ? ": it cannot be brought to that size"
                                                       : "";
    throw std::runtime_error("cannot " + action + reason + " (result " + std::to_string(code) + ")");
}

std::vector<std::uint8_t> ReadDocument(const fs::path& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // The request to open a document holds its size in 32 bits, so anything larger is refused
    // before memory is set aside for it.
    if (error || size > UINT32_MAX)
        throw std::runtime_error("cannot read " + path.string() + ": " +
                                 (error ? error.message() : "too large"));

    std::vector<std::uint8_t> bytes(size);
    // Getting fewer bytes than the size found above sets the fail state, so a file that shrinks in
    // between is reported.
    if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

/// Prints the document's information and metadata, and returns the size of its page.
PageSize Describe(const Module& module, DecodeImg* image)
{
    const PlugInInfo* plugIn = nullptr;
    Check(module.GetPlugInInfoW(&plugIn), "get the plug-in's information");
    ImageInfo info = {};
    Check(module.GetImageInfo(image, &info), "get the image's information");
    const GlobalBlock imageKinds(info.metadataKinds);
    PageInfo page = {};
    Check(module.GetPageInfoW(image, 0, &page), "get the page's information");
    const GlobalBlock pageKinds(page.metadataKinds);
    PrintDocument(std::cout, plugIn->formats[0], info, page);

    int kindCount = 0;
    const MD_Guid* kinds = nullptr;
    MetadataList metadata;
    Check(module.GetSupportedMetadata(info.formatCode, &kindCount, &kinds), "get the kinds of metadata");
    Check(module.GetMetadataList(image, 0, kindCount, kinds, &metadata), "get the metadata");
    PrintMetadata(std::cout, metadata);
    return {static_cast<int>(page.width), static_cast<int>(page.height)};
}

int ShowProgress(void* /*user*/, int done, int total)
{
    // Widened before the multiplication, because done * 100 leaves the range of an int once done
    // passes 21474836.
    std::cerr << "\rResampling " << std::int64_t{done} * 100 / total << " %" << std::flush;
    return 1;
}

Page DecodePage(const Module& module, DecodeImg* image, const Options& options, PageSize fullSize)
{
    const auto [width, height] = options.size.value_or(fullSize);
    PageDecodeParams params = PageRequest(width, height);
    params.page = options.item.value_or(0);
    // A size alone lets the module choose the nearest rendition. Naming an item, even item 0,
    // keeps the mode that PageRequest has set.
    if (options.size && !options.item)
        params.mode = kModeNearestRendition;
    params.progress = ErrorStreamIsTerminal() ? ShowProgress : nullptr;

    PageDecodeResult result = {};
    const int code = module.PageDecode(image, &params, &result);
    // Wipes the progress line before Check can throw, so that an error message does not land on
    // top of it.
    if (params.progress)
        std::cerr << "\r                \r";
    Check(code, "decode the page");
    return Page(result.bitmap);
}

void SavePage(const Page& page, const fs::path& path)
{
    std::ofstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot create " + path.string());
    try {
        page.WriteBmp(file);
        file.close();
        // Closing flushes what was still buffered, so a late write failure shows only now.
        if (!file)
            throw std::runtime_error("cannot write " + path.string());
    } catch (...) {
        // Windows does not delete a file that is still open, so it is closed before the removal.
        file.close();
        // A half-written BMP file is not left behind, but a target such as a device or a pipe must
        // stay.
        if (fs::is_regular_file(path))
            fs::remove(path);
        throw;
    }
}

void ProcessDocument(const Module& module, const Options& options)
{
    const Image image = Open(module, ReadDocument(options.document));
    if (!image)
        throw std::runtime_error(options.document.string() + " is not a sound ZLD document");

    const PageSize size = Describe(module, image.get());
    if (!options.page.empty())
        SavePage(DecodePage(module, image.get(), options, size), options.page);
    if (!options.profile.empty()) {
        const std::u16string path = options.profile.u16string();
        const ColorProfileParams params = {0, path.c_str()};
        Check(module.GetColorProfileW(image.get(), &params), "save the colour profile");
    }
}

void Run(const Options& options, std::string_view program)
{
    if (options.help) {
        std::cout << Usage(program);
        return;
    }
    const Module module(options.module.empty() ? DefaultModulePath() : options.module);
    Check(module.InitW(nullptr), "start the module");
    if (!options.document.empty())
        ProcessDocument(module, options);
    if (options.about)
        module.ShowPlugInDialog(nullptr);
    // The image that ProcessDocument opened is closed when it returns, so no document is open any
    // more at this point.
    module.Free();
}

} // namespace
} // namespace Host

int main(int argc, char** argv)
{
    const std::string program = Host::ProgramName(argc > 0 ? argv[0] : "");
    // UsageError is a std::exception as well, so its handler has to come before the general one.
    try {
        Host::Run(Host::ParseOptions(Host::Arguments(argc, argv)), program);
        return 0;
    } catch (const Host::UsageError& error) {
        std::cerr << program << ": " << error.what() << "; see " << program << " --help\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << '\n';
        return 1;
    }
}
