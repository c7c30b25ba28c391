/*
 * Times the two stages of reading a ZLD document: loading its items, set against a plain copy of
 * the bytes, and decoding one item, set against a bare inflate of the same data.
 */
#include "bench/BareInflate.h"
#include "bench/Comparison.h"
#include "tests/support/Documents.h"
#include "zldlib/LoadZLD.h"

using namespace ZLDLib;

namespace {

ZLD_CASE(Load, "zld/load")
{
    const Bytes document = MakeDocument({PhotoPicture(PF_BGR24, kPhotoSize)});
    Compare(
        state, [&] { return !LoadZLD().Load(document).empty(); }, {"one copy"},
        [&] { benchmark::DoNotOptimize(Bytes(document).data()); });
}

ZLD_CASE(Decode, "zld/decode 24-bit")
{
    const CDIBPtr photo = PhotoPicture(PF_BGR24, kPhotoSize);
    const LoadZLD::Item item = LoadZLD().Load(MakeDocument({photo})).front();

    // Rows that deflate much better or worse take other paths through zlib.
    const double deflated = static_cast<double>(item.data.size()) / photo->GetStride() / photo->GetHeight();
    // The ratio is deflated bytes to raw bytes, so a picture that shrinks to half its size gives
    // 0.5 and ends the case with an error instead of a timing.
    if (deflated < 0.6 || deflated > 0.95)
        return state.SkipWithError("the picture does not deflate as a photograph does");

    const BareInflate bare(item.data, photo->GetStride());
    Compare(
        state, [&] { return LoadZLD::DecodeImageItem(item) != nullptr; }, {"uncompress", 1.1},
        [&] { benchmark::DoNotOptimize(bare()); });
}

} // namespace
