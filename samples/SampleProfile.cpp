/*
 * Builds an ICC profile in memory as big-endian byte strings. The tag bodies are laid out first
 * while the table records their offsets and sizes; the header comes last because it holds the
 * total size.
 */
#include "samples/SampleProfile.h"

#include "Common/KRTCore/Rounding.h"

#include <string>

namespace {

constexpr std::size_t kHeaderSize = 128;

std::string Zeros(std::size_t count)
{
    return std::string(count, '\0');
}

std::string Word(std::size_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Xyz(double x, double y, double z)
{
    // Signed fixed point with 16 fractional bits: 0.9642 becomes 63190, or 0x0000F6D6.
    const auto fixed = [](double value) { return Word(KRTCore::RoundHalfAway(value * 65536)); };
    return fixed(x) + fixed(y) + fixed(z);
}

std::string Header(std::size_t profileSize, const std::string& white)
{
    const std::string created = Word(2026 << 16 | 1) + Word(1 << 16) + Word(0);
    std::string header = Word(profileSize) + Word(0) + Word(0x02100000) + "mntrRGB XYZ " + created + "acsp" +
                         Zeros(28) + white;
    // The fields above fill 80 bytes; the rest up to 128 is zero.
    header.resize(kHeaderSize);
    return header;
}

} // namespace

std::vector<std::uint8_t> MakeSampleProfile()
{
    const std::string name = "ID_ZLD sample RGB";
    const std::string white = Xyz(0.9642, 1.0, 0.8249);
    // A curve with a single entry is a plain exponent with 8 fractional bits: 0x0233 is 563, and
    // 563 / 256 is about 2.2. The low half of the word is padding.
    const std::string gamma = Word(1) + Word(0x0233 << 16);
    const struct {
        const char* name;
        const char* type;
        std::string body;
    } tags[] = {
        {"desc", "desc", Word(name.size() + 1) + name + Zeros(79)},
        {"cprt", "text", "Free to use" + Zeros(1)},
        {"wtpt", "XYZ ", white},
        {"rXYZ", "XYZ ", Xyz(0.4361, 0.2225, 0.0139)},
        {"gXYZ", "XYZ ", Xyz(0.3851, 0.7169, 0.0971)},
        {"bXYZ", "XYZ ", Xyz(0.1430, 0.0606, 0.7139)},
        {"rTRC", "curv", gamma},
        {"gTRC", "curv", gamma},
        {"bTRC", "curv", gamma},
    };

    // Offsets count from the start of the profile: 128 + 4 + 12 * 9 = 240.
    const std::size_t firstBody = kHeaderSize + 4 + 12 * std::size(tags);
    std::string table = Word(std::size(tags));
    std::string bodies;
    for (const auto& tag : tags) {
        const std::string element = tag.type + Word(0) + tag.body;
        table += tag.name + Word(firstBody + bodies.size()) + Word(element.size());
        // Unsigned negation gives the bytes missing to a multiple of 4, so a size of 33 would get
        // 3 zeros. The table keeps the size without this padding.
        bodies += element + Zeros(-element.size() % 4);
    }
    const std::string profile = Header(firstBody + bodies.size(), white) + table + bodies;
    return {profile.begin(), profile.end()};
}
