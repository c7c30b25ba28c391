/*
 * Writes what the host learns about a document as lines of text. Metadata items are matched by
 * kind against a table that pairs each kind with a label and a printer, and the printer casts the
 * item's untyped data to its own structure and walks it. Label and Tag start the lines and change
 * the stream's formatting state, so they depend on each other.
 */
#include "host/Report.h"

#include <iomanip>
#include <string>
#include <string_view>

namespace Host {
namespace {

constexpr int kTiffAscii = 2;
constexpr int kTiffShort = 3;
constexpr int kTiffLong = 4;

/// Text from a document must not reach a terminal as control codes.
template <class Char>
std::string Printable(std::basic_string_view<Char> text)
{
    std::string printable;
    // Stops at the first null, or takes the whole view if there is none. Each unit outside the
    // range from space to ~ becomes one '?', so an é gives two from UTF-8 bytes but one from
    // char16_t.
    for (const Char c : text.substr(0, text.find(Char{})))
        printable += c >= ' ' && c <= '~' ? static_cast<char>(c) : '?';
    return printable;
}

std::ostream& Label(std::ostream& out, const char* label)
{
    // Sets alignment and fill anew, because Tag leaves right alignment and '0' behind.
    return out << std::left << std::setfill(' ') << std::setw(16) << label;
}

std::ostream& Tag(std::ostream& out, const char* label, std::uint32_t tag)
{
    // Pads to four hex digits, so 0x10f prints as 010f, then goes back to decimal for the values
    // that follow.
    return Label(out, label) << std::right << std::hex << std::setfill('0') << std::setw(4) << tag << std::dec
                             << "  ";
}

void PrintExif(std::ostream& out, const char* label, const void* data)
{
    for (const auto* entry = static_cast<const MD_ExifEntry*>(data); entry; entry = entry->next) {
        // An inline entry keeps its value in the word itself, so its text is read from the word's
        // address.
        const void* value = entry->IsInline() ? static_cast<const void*>(&entry->word) : entry->bytes;
        Tag(out, label, entry->tag);
        if (entry->type == kTiffAscii)
            out << Printable<char>({static_cast<const char*>(value), entry->count});
        else if (entry->count == 1 && entry->type == kTiffShort)
            out << static_cast<std::uint16_t>(entry->word);
        else if (entry->count == 1 && entry->type == kTiffLong)
            out << static_cast<std::uint32_t>(entry->word);
        else
            out << entry->count << " of type " << entry->type;
        out << '\n';
    }
}

void PrintRecords(std::ostream& out, const char* label, const void* data)
{
    for (const auto* record = static_cast<const MD_IptcRecord*>(data); record; record = record->next) {
        Tag(out, label, record->tag);
        for (int i = 0; i < record->count; ++i)
            out << (i > 0 ? "; " : "") << Printable<char>(record->StringAt(i));
        out << '\n';
    }
}

void PrintBlob(std::ostream& out, const char* label, const void* data)
{
    Label(out, label) << (data ? static_cast<const MD_Blob*>(data)->length : 0) << " bytes\n";
}

constexpr struct {
    MD_Guid kind;
    const char* label;
    // The data pointer is cast unchecked, so a kind must be paired with the printer for its
    // structure.
    void (*print)(std::ostream& out, const char* label, const void* data);
} kPrinters[] = {
    {MD_KIND_EXIF, "EXIF", PrintExif},
    {MD_KIND_IPTC, "IPTC", PrintRecords},
    {MD_KIND_COLOUR_PROFILE, "Colour profile", PrintBlob},
    {MD_KIND_AUDIO, "Audio", PrintBlob},
    {MD_KIND_XMP, "XMP", PrintBlob},
    {MD_KIND_KRT, "Maker's block", PrintRecords},
};

} // namespace

void PrintDocument(std::ostream& out, const PlugInFormatInfo& format, const ImageInfo& image,
                   const PageInfo& page)
{
    Label(out, "Format") << Printable<char16_t>(format.name) << '\n';
    Label(out, "Pages") << image.pageCount << '\n';
    Label(out, "Size") << page.width << " x " << page.height << '\n';
    Label(out, "Channels") << page.channels << " of " << page.bitsPerChannel << " bits\n";
}

void PrintMetadata(std::ostream& out, const MetadataList& list)
{
    for (const MD_MetadataItem* item : list.Items()) {
        for (const auto& [kind, label, print] : kPrinters) {
            // An item whose kind is not in the table prints nothing.
            if (kind == MetadataList::KindOf(item))
                print(out, label, item->GetData());
        }
    }
}

} // namespace Host
