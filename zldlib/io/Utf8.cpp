/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Transcode takes a code point off the
 * front of the view and appends it in the other encoding, with overloads chosen by the string
 * types, until the view is empty or at a NUL. Both decoders replace malformed input, so Append
 * gets no surrogate and nothing above kLastCodePoint.
 */
#include "zldlib/io/Utf8.h"

namespace ZLDLib::IO {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// By the number of continuation bytes in a sequence.
constexpr char32_t kSmallestCodePoint[] = {0, 0x80, 0x800, kFirstPaired};
constexpr char32_t kLeadMarker[] = {0, 0xC0, 0xE0, 0xF0};
constexpr int kMostContinuations = 3;

bool IsSurrogate(char32_t code)
{
    return code >= kFirstHighSurrogate && code <= kLastSurrogate;
}

template <class Char>
Char TakeUnit(std::basic_string_view<Char>& text)
{
    const Char unit = text.front();
    text.remove_prefix(1);
    return unit;
}

char32_t TakeCodePoint(std::string_view& text)
{
    // Without the unsigned cast, a signed char from 0x80 up would become a huge value.
    const char32_t lead = static_cast<unsigned char>(TakeUnit(text));
    if (lead < kSmallestCodePoint[1])
        return lead;
    // A continuation byte, 0x80 to 0xBF, cannot lead.
    if (lead < kLeadMarker[1])
        return kReplacement;

    int continuations = kMostContinuations;
    while (lead < kLeadMarker[continuations])
        --continuations;

    // A lead of 0xF8 or more leaves at least 8, which three continuations shift beyond
    // kLastCodePoint.
    char32_t code = lead - kLeadMarker[continuations];
    for (int i = 0; i < continuations; ++i) {
        // The byte that does not fit stays in the view and is decoded next.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        code = code << 6 | (TakeUnit(text) & 0x3F);
    }
    // Refuses overlong forms too: C0 AF gives 0x2F, below the 0x80 that two bytes need.
    const bool valid =
        code >= kSmallestCodePoint[continuations] && code <= kLastCodePoint && !IsSurrogate(code);
    return valid ? code : kReplacement;
}

char32_t TakeCodePoint(std::u16string_view& text)
{
    const char32_t first = TakeUnit(text);
    if (!IsSurrogate(first))
        return first;
    // An unpaired surrogate is replaced alone; the unit after it stays.
    if (first >= kFirstLowSurrogate || text.empty() || text.front() < kFirstLowSurrogate ||
        text.front() > kLastSurrogate)
        return kReplacement;
    return kFirstPaired + ((first - kFirstHighSurrogate) << 10) + (TakeUnit(text) - kFirstLowSurrogate);
}

void Append(std::string& text, char32_t code)
{
    int continuations = kMostContinuations;
    while (code < kSmallestCodePoint[continuations])
        --continuations;

    // U+20AC has two continuations: E0 | 2 is E2, then come 82 and AC.
    text += static_cast<char>(kLeadMarker[continuations] | code >> 6 * continuations);
    while (continuations-- > 0)
        text += static_cast<char>(0x80 | (code >> 6 * continuations & 0x3F));
}

void Append(std::u16string& text, char32_t code)
{
    if (code < kFirstPaired) {
        text += static_cast<char16_t>(code);
    } else {
        // U+1F600 leaves F600, whose upper bits 3D give D83D and lower bits 200 give DE00.
        text += static_cast<char16_t>(kFirstHighSurrogate + ((code - kFirstPaired) >> 10));
        text += static_cast<char16_t>(kFirstLowSurrogate + (code & 0x3FF));
    }
}

template <class Result, class View>
Result Transcode(View text)
{
    Result result;
    while (!text.empty() && text.front() != 0)
        Append(result, TakeCodePoint(text));
    return result;
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view text)
{
    return Transcode<std::u16string>(text);
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    return Transcode<std::string>(text);
}

std::uint64_t Utf8CStringSize(std::u16string_view text)
{
    return Utf16ToUtf8(text).size() + 1;
}

} // namespace ZLDLib::IO
