#include "Common/PImage/framework/FilterFrame.h"

CDIBPtr DestinationOrNew(const CDIBPtr& source, const CFilterParams& params, Size size)
{
    const CDIBPtr& destination = params.destination;
    if (!destination)
        return NewDIBLike(source, size);
    const bool usable =
        source && destination != source && destination->GetBitsPerPixel() == source->GetBitsPerPixel();
    return usable ? destination : nullptr;
}

std::optional<KRTCore::Rows> RowsToCompute(const CFilterParams& params, Size size)
{
    if (!params.destination)
        return KRTCore::Rows{0, size.height, size.width};

    const Size room = params.destination->GetSize();
    if (room.width < size.width || params.firstRow < 0 || params.endRow < params.firstRow ||
        params.endRow > std::min(room.height, size.height))
        return std::nullopt;
    return KRTCore::Rows{params.firstRow, params.endRow, size.width};
}
