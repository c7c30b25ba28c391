#pragma once

#include "zldlib/encoders/ImageEncoder.h"

namespace ZLDLib::Encoders::LZWE {

/// The row codec. Each row of the bitmap, as it lies in memory, is a zlib stream of its own behind a 64-bit
/// length, so that all rows can be worked on at once.
class LZWEncoder : public ImageEncoder {
public:
    [[nodiscard]] Boxes::BoxPtr CreateEncoderBox() const override;
    [[nodiscard]] bool IsSupported(const Boxes::BoxPtr& box) const override;

    /// Colour is stored premultiplied, unless the alpha is all zero.
    [[nodiscard]] std::optional<Bytes> Encode(const CDIBPtr& image) const override;

    /// A row that ends early is filled up with zeros. A large image that the payload could not possibly fill
    /// is refused before any memory is set aside for it.
    [[nodiscard]] CDIBPtr Decode(const DecodeParams& params) const override;

protected:
    explicit LZWEncoder(std::string_view codecId) : m_codecId(codecId) { m_codecId.resize(IO::kFourCCSize); }

private:
    [[nodiscard]] std::optional<Bytes> CompressDIB(const CDIBPtr& image) const;

    /// Codes all rows in parallel, each thread with its own `bool(int row)` from `makeCoder()`. False when
    /// one of them failed or the work was cancelled.
    template <class MakeCoder>
    [[nodiscard]] bool CodeRows(int count, const MakeCoder& makeCoder) const;

    std::string m_codecId;
};

class RGBImageEncoder final : public LZWEncoder {
public:
    RGBImageEncoder() : LZWEncoder("rgbi") {}

    [[nodiscard]] Version GetVersion() const override { return {1, 0}; }
};

class MaskImageEncoder final : public LZWEncoder {
public:
    MaskImageEncoder() : LZWEncoder("mski") {}

    [[nodiscard]] Version GetVersion() const override { return {1, 0}; }
};

} // namespace ZLDLib::Encoders::LZWE
