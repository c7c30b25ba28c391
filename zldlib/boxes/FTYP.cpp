/*
 * Reads, measures and writes a major brand, a minor version and then compatible brands up to the
 * end of the payload, with no count stored.
 */
#include "zldlib/boxes/FTYP.h"

namespace ZLDLib::Boxes {
namespace {

void MakeFourCC(std::string& brand)
{
    // So "abc" gains one NUL and "abcde" loses its last letter, while an empty brand stays empty.
    if (!brand.empty())
        brand.resize(IO::kFourCCSize);
}

} // namespace

std::shared_ptr<FTYP> FTYP::MakeDefault()
{
    auto box = std::make_shared<FTYP>();
    box->SetInfo({"mp41", 0, {"mp41"}});
    return box;
}

void FTYP::SetInfo(Info info)
{
    m_info = std::move(info);
    MakeFourCC(m_info.majorBrand);
    for (std::string& brand : m_info.compatibleBrands)
        MakeFourCC(brand);
}

void FTYP::Read(IO::InputStream& stream)
{
    m_info = {};
    m_info.majorBrand = stream.ReadFourCC();
    m_info.minorVersion = stream.ReadBigEndian<std::uint32_t>();
    while (!stream.AtEnd())
        m_info.compatibleBrands.push_back(stream.ReadFourCC());
    onRead(*this);
}

std::uint64_t FTYP::PayloadSize() const
{
    // For the default box this is 4 * (1 + 1) + 4 = 12.
    return IO::kFourCCSize * (1 + m_info.compatibleBrands.size()) + sizeof m_info.minorVersion;
}

void FTYP::WritePayload(IO::OutputStream& stream) const
{
    stream.WriteFourCC(m_info.majorBrand);
    stream.WriteBigEndian(m_info.minorVersion);
    for (const std::string& brand : m_info.compatibleBrands)
        stream.WriteFourCC(brand);
}

} // namespace ZLDLib::Boxes
