#pragma once

#include "zldlib/boxes/Container.h"
#include "zldlib/boxes/FullBox.h"
#include "zldlib/boxes/SingleItemTypeReferenceBox.h"

namespace ZLDLib::Boxes {

/// Holds the links between items: with 16-bit ids in version 0, with 32-bit ids in version 1.
class IREF final : public FullBox, public Container {
public:
    static constexpr std::string_view kType = "iref";
    static constexpr std::uint8_t maxVersion = 1;

    IREF();

    /// The targets of the first link from that item, whatever its kind.
    [[nodiscard]] std::vector<std::uint32_t> GetReferences(std::uint32_t fromItemId) const;

    /// Ignores anything but a reference box of this version's width.
    void AddChild(BoxPtr child) override;

    void Read(IO::InputStream& stream) override;

private:
    [[nodiscard]] std::uint64_t PayloadSize() const override;
    void WritePayload(IO::OutputStream& stream) const override;
};

} // namespace ZLDLib::Boxes
