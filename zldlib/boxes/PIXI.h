/*
 * Stores a one-byte count and then one byte of depth for each channel. The channel count is not a
 * field of its own but the length of the byte list, so the two cannot disagree.
 */
#pragma once

#include "zldlib/boxes/FullBox.h"

namespace ZLDLib::Boxes {

/// The property that gives an image's channels and the bits in each.
class PIXI final : public FullBox {
public:
    static constexpr std::string_view kType = "pixi";

    PIXI() : FullBox(kType) {}
    explicit PIXI(Bytes bitsPerChannel) : FullBox(kType), m_bitsPerChannel(std::move(bitsPerChannel)) {}

    [[nodiscard]] int GetChannelCount() const { return static_cast<int>(m_bitsPerChannel.size()); }
    [[nodiscard]] const Bytes& GetBitsPerChannel() const { return m_bitsPerChannel; }

    void Read(IO::InputStream& stream) override
    {
        SkipVersion(stream);
        // The inner call reads the count and the outer one takes that many bytes: 3, 8, 8, 8 gives
        // three channels of 8 bits.
        const ByteView depths = stream.ReadView(stream.ReadBigEndian(kCountWidth));
        // Copied, so that the box does not depend on the stream's buffer.
        m_bitsPerChannel.assign(depths.begin(), depths.end());
    }

private:
    static constexpr int kCountWidth = 1;

    [[nodiscard]] std::uint64_t PayloadSize() const override
    {
        return FullBox::PayloadSize() + kCountWidth + m_bitsPerChannel.size();
    }

    void WritePayload(IO::OutputStream& stream) const override
    {
        FullBox::WritePayload(stream);
        stream.WriteBigEndian(m_bitsPerChannel.size(), kCountWidth);
        stream.WriteBytes(m_bitsPerChannel);
    }

    Bytes m_bitsPerChannel;
};

} // namespace ZLDLib::Boxes
