#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Host {

/// The name for the usage line and the complaints, from the program name that the host was started with.
[[nodiscard]] std::string ProgramName(std::string_view started);

[[nodiscard]] std::string Usage(std::string_view program);

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PageSize {
    int width = 0;
    int height = 0;
};

/// What the command line asks for. A path that was not given is empty.
struct Options {
    std::filesystem::path document;
    std::filesystem::path page;
    std::filesystem::path profile;
    std::filesystem::path module;
    std::optional<PageSize> size;
    std::optional<int> item;
    bool about = false;
    bool help = false;
};

/// Throws UsageError.
[[nodiscard]] Options ParseOptions(std::span<const std::filesystem::path> arguments);

} // namespace Host
