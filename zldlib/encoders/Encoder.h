#pragma once

#include "zldlib/ZLDException.h"
#include "zldlib/boxes/VersionBox.h"

namespace ZLDLib::Encoders {

/// The reader and writer of one kind of item. An item names its codec and that codec's version in a property,
/// the encoder box.
class Encoder {
public:
    struct Version {
        int majorVersion = 0;
        int minorVersion = 0;
    };

    virtual ~Encoder() = default;

    [[nodiscard]] virtual Version GetVersion() const = 0;

    /// The property for an item that this codec has written.
    [[nodiscard]] virtual Boxes::BoxPtr CreateEncoderBox() const = 0;

    /// Whether this codec can read an item with that property. A new minor version never stands in the way.
    /// Throws DecoderErrorCodes::INVALID_ENCODER_BOX for a box of the wrong class.
    [[nodiscard]] virtual bool IsSupported(const Boxes::BoxPtr& box) const
    {
        return As<Boxes::VersionBox>(box).majorVersion <= GetVersion().majorVersion;
    }

protected:
    template <class EncoderBox>
    [[nodiscard]] static const EncoderBox& As(const Boxes::BoxPtr& box)
    {
        const auto* typed = dynamic_cast<const EncoderBox*>(box.get());
        Require(typed != nullptr, DecoderErrorCodes::INVALID_ENCODER_BOX);
        return *typed;
    }

    /// IsSupported, but false for a box of the wrong class.
    template <class EncoderBox>
    [[nodiscard]] bool CanDecode(const Boxes::BoxPtr& box) const
    {
        return dynamic_cast<const EncoderBox*>(box.get()) && IsSupported(box);
    }

    template <class EncoderBox>
    [[nodiscard]] std::shared_ptr<EncoderBox> NewBoxOfThisVersion() const
    {
        auto box = std::make_shared<EncoderBox>();
        box->majorVersion = GetVersion().majorVersion;
        box->minorVersion = GetVersion().minorVersion;
        return box;
    }
};

} // namespace ZLDLib::Encoders
