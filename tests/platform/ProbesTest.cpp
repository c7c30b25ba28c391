/*
 * Checks the registry lookup, the common folder and the missing-file probe against the real system
 * that the tests run on. The first two have something to find on Windows alone, so elsewhere the
 * same calls must come back with false or with no path, and kOnWindows chooses the expected
 * answer.
 */
#include "platform/CommonFolder.h"
#include "platform/FileProbe.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

constexpr bool kOnWindows = std::filesystem::path::preferred_separator == '\\';

TEST(Registry, FindsOnlyAValueThatExists)
{
    constexpr char16_t kKey[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
    EXPECT_EQ(Platform::HasMachineRegistryValue(kKey, u"ProgramFilesDir"), kOnWindows);
    EXPECT_FALSE(Platform::HasMachineRegistryValue(kKey, u"No such value"));
    EXPECT_FALSE(Platform::HasMachineRegistryValue(u"SOFTWARE\\No such key", u"ProgramFilesDir"));
}

TEST(CommonFolder, IsAFolderThatExistsWhereThereIsOne)
{
    const auto path = Platform::PathInCommonFolder(u"No such file");
    ASSERT_EQ(path.has_value(), kOnWindows);
    if (path) {
        EXPECT_TRUE(path->ends_with(u"\\No such file"));
        EXPECT_TRUE(Platform::IsMissingFromItsFolder(*path));
    }
}

TEST(FileProbe, TellsAMissingFileFromAMissingFolder)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("zld-probe-" + std::to_string(std::random_device()()));
    const auto file = folder / "library.dll";
    // The folder is not there yet, so the file does not count as missing from it. The answer turns
    // true once the folder exists, and false again once the file does.
    EXPECT_FALSE(Platform::IsMissingFromItsFolder(file.u16string()));

    std::filesystem::create_directory(folder);
    EXPECT_TRUE(Platform::IsMissingFromItsFolder(file.u16string()));

    std::ofstream(file).put('x');
    EXPECT_FALSE(Platform::IsMissingFromItsFolder(file.u16string()));
    std::filesystem::remove_all(folder);
}

} // namespace
