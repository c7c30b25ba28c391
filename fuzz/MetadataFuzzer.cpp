// Decodes the payload of a metadata item, and writes again what came of it.

#include "Common/Metadata/CMetadataList.h"
#include "fuzz/Invariant.h"
#include "zldlib/encoders/exif/EXIFEncoder.h"

#include <new>

using namespace ZLDLib;

namespace {

/// The payload as our own writer puts it; empty when it is refused.
Bytes Rewritten(ByteView payload)
{
    const Encoders::EXIF::EXIFEncoder encoder;
    const auto list = MakeMetadata<CMetadataList>();
    try {
        encoder.Decode({list.get(), encoder.CreateEncoderBox(), payload});
        return encoder.Encode(list.get());
    } catch (const ZLDCodeException<ReadErrorCodes>&) {
    } catch (const std::bad_array_new_length&) {
    }
    Invariant(list->GetCount() == 0, "a refused payload adds nothing to the list");
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes written = Rewritten({data, size});
    Invariant(Rewritten(written) == written, "written metadata reads back the same");
    return 0;
}
