#pragma once

#include "zldlib/boxes/Container.h"

namespace ZLDLib::Boxes {

/// Holds the properties of all items, which are known by their place in it, counted from 1.
class IPCO final : public Box, public Container {
public:
    static constexpr std::string_view kType = "ipco";

    IPCO() : Box(kType) {}

    void Read(IO::InputStream& stream) override { ReadChildren(stream); }

private:
    [[nodiscard]] std::uint64_t PayloadSize() const override { return ChildrenSize(); }
    void WritePayload(IO::OutputStream& stream) const override { WriteChildren(stream); }
};

} // namespace ZLDLib::Boxes
