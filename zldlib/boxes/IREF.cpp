/*
 * Keeps links between items in child boxes whose class depends on the version. The child factory,
 * the lookup and AddChild each consult the version, so it must be set before children are read or
 * added. If it changes later, the children already held have the wrong class and the lookup does
 * not return them.
 */
#include "zldlib/boxes/IREF.h"

namespace ZLDLib::Boxes {
namespace {

using NarrowReference = SingleItemTypeReferenceBox<std::uint16_t>;
using WideReference = SingleItemTypeReferenceBox<std::uint32_t>;

// Widens the ids to 32 bits, so callers need not know which class held them. No match gives an
// empty list.
template <class Reference>
std::vector<std::uint32_t> TargetsIn(const std::vector<BoxPtr>& children, std::uint32_t fromItemId)
{
    for (const BoxPtr& child : children) {
        const auto* reference = dynamic_cast<const Reference*>(child.get());
        if (!reference)
            break;
        if (reference->GetFromItemId() == fromItemId)
            return {reference->GetToItemIds().begin(), reference->GetToItemIds().end()};
    }
    return {};
}

} // namespace

IREF::IREF() : FullBox(kType)
{
    // The version is looked at when a child is made, not when this box is built, because Read
    // learns it just before the children. The type is passed on, since it names the kind of link.
    SetChildFactory([this](const std::string& type) -> BoxPtr {
        if (version == 0)
            return std::make_shared<NarrowReference>(type);
        return version == 1 ? std::make_shared<WideReference>(type) : nullptr;
    });
}

std::vector<std::uint32_t> IREF::GetReferences(std::uint32_t fromItemId) const
{
    if (version > maxVersion)
        return {};
    return version == 0 ? TargetsIn<NarrowReference>(GetChildren(), fromItemId)
                        : TargetsIn<WideReference>(GetChildren(), fromItemId);
}

void IREF::AddChild(BoxPtr child)
{
    if ((version == 0 && dynamic_cast<const NarrowReference*>(child.get())) ||
        (version == 1 && dynamic_cast<const WideReference*>(child.get())))
        Container::AddChild(std::move(child));
}

void IREF::Read(IO::InputStream& stream)
{
    ReadVersionUpTo(stream, maxVersion, BoxErrorCodes::IREF_INVALID_VERSION);
    ReadChildren(stream);
}

std::uint64_t IREF::PayloadSize() const
{
    return FullBox::PayloadSize() + ChildrenSize();
}

void IREF::WritePayload(IO::OutputStream& stream) const
{
    FullBox::WritePayload(stream);
    WriteChildren(stream);
}

} // namespace ZLDLib::Boxes
