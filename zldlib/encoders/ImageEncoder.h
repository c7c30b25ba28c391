#pragma once

#include "Common/PImage/core/CDIBPtr.h"
#include "zldlib/encoders/Encoder.h"

#include <functional>
#include <optional>

namespace ZLDLib::Encoders {

/// A codec between bitmaps and the bytes of image items.
class ImageEncoder : public Encoder {
public:
    struct DecodeParams {
        Boxes::BoxPtr encoderBox;
        ByteView payload;
        int width = 0;
        int height = 0;
        int bitsPerChannel = 0;
        int channelCount = 0;
    };

    /// Nothing on failure or cancellation.
    [[nodiscard]] virtual std::optional<Bytes> Encode(const CDIBPtr& image) const = 0;

    /// Empty on failure or cancellation. A length that runs past the payload is thrown as a read error.
    [[nodiscard]] virtual CDIBPtr Decode(const DecodeParams& params) const = 0;

    /// When off, 64-bit colour is written as 32-bit.
    void SetKeepHighBitDepth(bool keep) { m_keepHighBitDepth = keep; }

    /// The check is asked after every row, by several threads at once. True stops the work.
    void SetCancelCheck(std::function<bool()> check) { m_cancelCheck = std::move(check); }

protected:
    [[nodiscard]] bool KeepsHighBitDepth() const { return m_keepHighBitDepth; }
    [[nodiscard]] bool IsCancelled() const { return m_cancelCheck(); }

private:
    bool m_keepHighBitDepth = true;
    std::function<bool()> m_cancelCheck = [] { return false; };
};

} // namespace ZLDLib::Encoders
