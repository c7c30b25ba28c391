#include "develop/vocabulary/FeatureSwitches.h"

#include "platform/CommonFolder.h"
#include "platform/FileProbe.h"
#include "platform/Registry.h"

namespace {

constexpr char16_t kMakerKey[] = u"SOFTWARE\\KRT Systems";
constexpr char16_t kSiblingValue[] = u"QV";
constexpr char16_t kSiblingLibrary[] = u"KRT Systems\\KRTShared.dll";

constexpr std::size_t kSwitchesOff[] = {19, 23, 24, 61, 65, 67, 68, 70, 71, 82, 84, 92, 96, 97, 99};

// The fixed values are part of the module's image, so no order of static initialisers can get them wrong.
constinit FeatureSwitchTable g_switches = [] {
    FeatureSwitchTable switches;
    switches.fill(true);
    for (const std::size_t number : kSwitchesOff)
        switches[number] = false;
    return switches;
}();

// This runs under the host's loader lock, so it throws nothing and only looks at the library, never loads
// it. The shell is not asked for the folder when the registry has already given the answer.
bool IsSiblingInstalled() noexcept
{
    if (!Platform::HasMachineRegistryValue(kMakerKey, kSiblingValue))
        return false;

    const auto library = Platform::PathInCommonFolder(kSiblingLibrary);
    return !library || !Platform::IsMissingFromItsFolder(*library);
}

[[gnu::constructor]] void InitFeatureSwitches() noexcept
{
    g_switches[kSwitchSiblingInstalled] = IsSiblingInstalled();
}

} // namespace

constinit const FeatureSwitchTable& FeatureSwitches = g_switches;
