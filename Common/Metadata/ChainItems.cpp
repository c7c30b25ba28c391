/*
 * Builds linked nodes whose values live in buffers owned by the same link. Each Append fills a
 * link completely, points its node into those buffers and hands it to Attach, which hooks it to
 * the end of the chain.
 */
#include "Common/Metadata/ChainItems.h"

#include <cassert>

void ExifChain::Append(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t value)
{
    const MD_ExifEntry entry = {tag, type, count, {value}, nullptr};
    assert(entry.IsInline());
    Attach({entry});
}

void ExifChain::Append(std::uint16_t tag, std::uint16_t type, std::uint32_t count,
                       std::span<const std::uint8_t> value)
{
    Link link = {{tag, type, count, {}, nullptr}, {value.begin(), value.end()}};
    assert(!link.node.IsInline() && link.node.ValueSize() == value.size());
    // Moving a vector hands over its buffer, so this pointer stays good when the link moves into
    // the chain.
    link.node.bytes = link.bytes.data();
    Attach(std::move(link));
}

void IptcChain::Append(std::uint32_t tag, const std::vector<std::string_view>& strings)
{
    Link link = {{tag, static_cast<std::int32_t>(strings.size()), {}, nullptr}};
    for (const std::string_view string : strings) {
        link.bytes.insert(link.bytes.end(), string.begin(), string.end());
        link.bytes.push_back(0);
    }

    // The spare entry gives a record without strings an array to point to.
    link.strings.resize(strings.size() + 1);
    // Pointers are taken only now, because appending bytes above may have moved the buffer. For
    // "ab" and "c" they are offsets 0 and 3.
    const char* copy = reinterpret_cast<const char*>(link.bytes.data());
    for (std::size_t i = 0; i < strings.size(); ++i) {
        link.strings[i] = copy;
        copy += strings[i].size() + 1;
    }

    // A single string is pointed to directly, any other number through the array, so the count
    // tells which member is set.
    if (strings.size() == 1)
        link.node.string = link.strings.front();
    else
        link.node.strings = link.strings.data();
    Attach(std::move(link));
}
