#pragma once

#include "zldlib/boxes/Box.h"

#include <vector>

namespace ZLDLib::Boxes {

/// The brands: the format that a document is in, and those whose readers can open it.
class FTYP final : public Box {
public:
    static constexpr std::string_view kType = "ftyp";

    struct Info {
        std::string majorBrand;
        std::uint32_t minorVersion = 0;
        std::vector<std::string> compatibleBrands;
    };

    FTYP() : Box(kType) {}

    /// What a document without this box is taken to say.
    [[nodiscard]] static std::shared_ptr<FTYP> MakeDefault();

    [[nodiscard]] const Info& GetInfo() const { return m_info; }

    /// Brands that are not empty are cut, or filled up with NULs, to four characters.
    void SetInfo(Info info);

    void Read(IO::InputStream& stream) override;

private:
    [[nodiscard]] std::uint64_t PayloadSize() const override;
    void WritePayload(IO::OutputStream& stream) const override;

    Info m_info;
};

} // namespace ZLDLib::Boxes
