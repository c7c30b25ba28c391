/*
 * Turns the command line into an Options value and holds the help text. ParseOptions goes through
 * the arguments from left to right, leaves numbers to ParseNumber and ParseSize, and has
 * CheckComplete judge the combination at the end, so options may come in any order. Bad input ends
 * in a UsageError.
 */
#include "host/Options.h"

#include <charconv>

namespace Host {

namespace {

constexpr std::string_view kOwnName = "zldhost";

constexpr std::string_view kUsageAfterName = R"( [OPTION...] [DOCUMENT]

Loads the ID_ZLD module as an image viewer would, and prints what it says of DOCUMENT.

  --page FILE      save the page as a BMP file
  --size WxH       ... at this size, made from the nearest rendition
  --item N         ... made from item N instead; 0 is the main image
  --profile FILE   save the colour profile
  --about          show the About box (Windows only)
  --module FILE    load this module, not the one beside the host
  --help           show this text
)";

// Accepts the text only if all of it is one decimal number that fits an int and is not below the
// least value. So 12 passes, while an empty text, 12px and +5 are refused.
int ParseNumber(std::string_view text, int least, const char* complaint)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < least)
        throw UsageError(complaint);
    return number;
}

PageSize ParseSize(std::string_view text)
{
    constexpr const char* kComplaint = "--size takes a width and a height, such as 800x600";
    // Splits at the first x, so 800x600x2 leaves 600x2 for the height, which ParseNumber refuses.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        throw UsageError(kComplaint);
    return {ParseNumber(text.substr(0, cross), 1, kComplaint),
            ParseNumber(text.substr(cross + 1), 1, kComplaint)};
}

void CheckComplete(const Options& options)
{
    // The About box needs no document, but saving a page or a profile does, even beside --about.
    const bool aboutAlone = options.about && options.page.empty() && options.profile.empty();
    if (options.document.empty() && !aboutAlone)
        throw UsageError("no document is named");
    if ((options.size || options.item) && options.page.empty())
        throw UsageError("--size and --item go with --page");
}

} // namespace

std::string ProgramName(std::string_view started)
{
    // Run directly, by whatever path and with whatever suffix, the host has its own name. A script that
    // starts it under another is the way in that its user knows.
    if (started.empty() || std::filesystem::path(started).stem() == kOwnName)
        return std::string(kOwnName);
    return std::string(started);
}

std::string Usage(std::string_view program)
{
    return "usage: " + std::string(program) + std::string(kUsageAfterName);
}

Options ParseOptions(std::span<const std::filesystem::path> arguments)
{
    Options options;
    // A repeated option replaces the earlier value, whereas a second document is an error.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string name = arguments[i].string();
        // Moves i on to the value, so the loop does not take it for an option afterwards. A value
        // that begins with a dash is therefore accepted as it stands.
        const auto value = [&] {
            if (++i == arguments.size())
                throw UsageError(name + " needs a value");
            return arguments[i];
        };

        if (name == "--page")
            options.page = value();
        else if (name == "--size")
            options.size = ParseSize(value().string());
        else if (name == "--item")
            options.item = ParseNumber(value().string(), 0, "--item takes a number from 0 up");
        else if (name == "--profile")
            options.profile = value();
        else if (name == "--module")
            options.module = value();
        else if (name == "--about")
            options.about = true;
        else if (name == "--help")
            options.help = true;
        else if (name.starts_with("-") || !options.document.empty())
            throw UsageError("unexpected argument " + name);
        else
            options.document = arguments[i];
    }
    // Help needs no document, yet the arguments have all been parsed by now, so a misspelt option
    // fails even beside --help.
    if (!options.help)
        CheckComplete(options);
    return options;
}

} // namespace Host
