#pragma once

#include "zldlib/boxes/IPCO.h"
#include "zldlib/boxes/IPMA.h"
#include "zldlib/boxes/ItemIndex.h"

namespace ZLDLib::Boxes {

/// Holds the properties and, as its children, the `ipma` boxes that give them to items.
class IPRP final : public Box, public Container {
public:
    static constexpr std::string_view kType = "iprp";

    /// Stored first. It is not one of the children, so a search from outside does not enter it.
    IPCO properties;

    IPRP();

    /// Those of the first entry for the item in the last `ipma` that has one.
    [[nodiscard]] std::vector<IPMA::Association> GetAssociations(std::uint32_t itemId) const;

    /// Ignores anything but an IPMA.
    void AddChild(BoxPtr child) override;

    void Read(IO::InputStream& stream) override;

private:
    void Index(const IPMA& child);

    [[nodiscard]] std::uint64_t PayloadSize() const override;
    void WritePayload(IO::OutputStream& stream) const override;

    ItemIndex<const IPMA::Entry*> m_entries;
};

} // namespace ZLDLib::Boxes
