/*
 * Reads, searches, measures and writes a sequence of child boxes. ReadChildren takes one child
 * after another: ReadChild parses the header, cuts out the payload, asks the factory for a box and
 * lets that box read its payload. A child that is itself a container may call ReadChildren in
 * turn, so the depth is counted on the way down.
 */
#include "zldlib/boxes/Container.h"

#include "zldlib/ZLDException.h"

namespace ZLDLib::Boxes {
namespace {

struct Header {
    std::string type;
    std::uint64_t payloadSize = 0;
};

Header ReadHeader(IO::InputStream& stream)
{
    const std::uint64_t start = stream.Tell();
    std::uint64_t size = stream.ReadBigEndian<std::uint32_t>();
    std::string type = stream.ReadFourCC();
    if (size == Box::kSizeToEnd)
        return {std::move(type), stream.Remaining()};
    if (size == Box::kSizeIsLarge)
        size = stream.ReadBigEndian<std::uint64_t>();

    const std::uint64_t headerSize = stream.Tell() - start;
    // The first test keeps the subtractions from wrapping: with an 8-byte header a size of 5 is
    // refused, and a size of 20 leaves a payload of 12.
    Require(size >= headerSize && size - headerSize <= stream.Remaining(),
            ReadErrorCodes::INVALID_MEMORY_ACCES);
    return {std::move(type), size - headerSize};
}

bool HoldsItemData(std::string_view type)
{
    return type == "idat" || type == "mdat";
}

} // namespace

void Container::Enclose(Container& inner) const
{
    Require(m_depth < kMaxDepth, ReadErrorCodes::INVALID_VALUE);
    inner.m_depth = m_depth + 1;
}

BoxPtr Container::ReadChild(IO::InputStream& stream, ItemData itemData) const
{
    const Header header = ReadHeader(stream);
    // The payload is taken off the stream before the factory is asked, so an unknown box is
    // skipped whole and the next header is found.
    IO::InputBufferStream payload(stream.ReadView(header.payloadSize));
    BoxPtr child = m_childFactory ? m_childFactory(header.type) : nullptr;
    if (!child)
        return nullptr;

    // The depth must be set before Read, which may go on to children of its own.
    if (auto* inner = dynamic_cast<Container*>(child.get()))
        Enclose(*inner);
    if (itemData == ItemData::InPlace && HoldsItemData(header.type))
        child->ReadInPlace(payload, header.payloadSize);
    else
        child->Read(payload);
    return child;
}

void Container::ReadChildren(IO::InputStream& stream, ItemData itemData)
{
    m_children.clear();
    while (!stream.AtEnd())
        m_children.push_back(ReadChild(stream, itemData));
}

BoxPtr Container::FindFirst(std::string_view type) const
{
    for (const BoxPtr& child : m_children) {
        if (child && child->GetType() == type)
            return child;
        // A null entry casts to null and is passed over.
        if (const auto* inner = dynamic_cast<const Container*>(child.get())) {
            if (BoxPtr found = inner->FindFirst(type))
                return found;
        }
    }
    return nullptr;
}

std::uint64_t Container::ChildrenSize() const
{
    std::uint64_t size = 0;
    for (const BoxPtr& child : m_children)
        size += child ? child->GetLargeSize() : 0;
    return size;
}

void Container::WriteChildren(IO::OutputStream& stream) const
{
    for (const BoxPtr& child : m_children) {
        if (child)
            child->Write(stream);
    }
}

} // namespace ZLDLib::Boxes
