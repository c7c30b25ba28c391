#include "zldlib/encoders/lzwe/LZWEncoder.h"

#include "Common/KRTCore/ParallelFor.h"
#include "Common/PImage/core/Alpha.h"
#include "Common/PImage/core/CDIBFactory.h"
#include "Common/PImage/core/ConvertDIB.h"
#include "zldlib/boxes/LZWE.h"

#include <algorithm>
#include <limits>

#include <zlib.h>

namespace ZLDLib::Encoders::LZWE {
namespace {

using RowLength = std::uint64_t;

/// No deflate stream inflates to more than this many times its size.
constexpr std::uint64_t kMaxExpansion = 1032;

/// An image up to this size is taken on trust, since its rows may end early.
constexpr std::uint64_t kTrustedPixelBytes = 16 << 20;

/// The zlib stream of each row. None at all when one of them is empty.
std::vector<ByteView> SplitRows(ByteView payload)
{
    std::vector<ByteView> rows;
    for (IO::InputBufferStream stream(payload); !stream.AtEnd();) {
        rows.push_back(stream.ReadView(stream.ReadBigEndian<RowLength>()));
        if (rows.back().empty())
            return {};
    }
    return rows;
}

Bytes JoinRows(const std::vector<Bytes>& rows)
{
    std::uint64_t size = 0;
    for (const Bytes& row : rows)
        size += sizeof(RowLength) + row.size();

    IO::OutputBufferStream stream(size);
    for (const Bytes& row : rows) {
        stream.WriteBigEndian<RowLength>(row.size());
        stream.WriteBytes(row);
    }
    return std::move(stream).GetBuffer();
}

/// The bitmap that an item claims to be, if there is such a bitmap and its payload could fill it.
std::optional<DIBShape> PlausibleShape(const ImageEncoder::DecodeParams& params)
{
    if (std::min({params.width, params.height, params.bitsPerChannel, params.channelCount}) <= 0)
        return std::nullopt;

    const std::int64_t depth = std::int64_t{params.bitsPerChannel} * params.channelCount;
    if (std::ranges::find(kPixelFormats, depth, BitsPerPixel) == kPixelFormats.end())
        return std::nullopt;

    const std::uint64_t rowBytes = (params.width * depth + 7) / 8;
    const std::uint64_t mostBytes = std::max(kTrustedPixelBytes, kMaxExpansion * params.payload.size());
    if (rowBytes > mostBytes / params.height)
        return std::nullopt;

    return DIBShape{.width = params.width,
                    .height = params.height,
                    .bitsPerPixel = static_cast<int>(depth),
                    .grey16 = params.channelCount == 1 && params.bitsPerChannel == 16};
}

/// One thread's inflate stream, made once and reset for each row. A stream of a row's own would allocate its
/// state and window again for every row, from every thread at once.
class RowInflater {
public:
    RowInflater() : m_ready(inflateInit(&m_stream) == Z_OK) {}
    ~RowInflater()
    {
        if (m_ready)
            inflateEnd(&m_stream);
    }
    RowInflater(const RowInflater&) = delete;
    RowInflater& operator=(const RowInflater&) = delete;

    /// True when `stream` holds one whole zlib stream whose bytes fit into `row`, as zlib's uncompress has
    /// it. The rest of the row is cleared.
    bool Inflate(ByteView stream, std::span<std::uint8_t> row)
    {
        // zlib counts in 32 bits on Windows.
        constexpr std::size_t kMostAtOnce = std::numeric_limits<uInt>::max();
        if (!m_ready || stream.size() > kMostAtOnce || inflateReset(&m_stream) != Z_OK)
            return false;
        m_stream.next_in = const_cast<Bytef*>(stream.data()); // zlib only reads it.
        m_stream.avail_in = static_cast<uInt>(stream.size());
        m_stream.next_out = row.data();
        m_stream.avail_out = 0;
        std::size_t left = row.size();
        int status = Z_OK;
        while (status == Z_OK) {
            if (m_stream.avail_out == 0) {
                m_stream.avail_out = static_cast<uInt>(std::min(left, kMostAtOnce));
                left -= m_stream.avail_out;
            }
            status = inflate(&m_stream, Z_NO_FLUSH);
        }
        if (status != Z_STREAM_END)
            return false;
        std::ranges::fill(row.subspan(row.size() - left - m_stream.avail_out), 0);
        return true;
    }

private:
    z_stream m_stream = {};
    bool m_ready;
};

/// Empty on failure.
Bytes DeflateRow(ByteView row)
{
    uLongf length = compressBound(row.size());
    const auto room = std::make_unique_for_overwrite<std::uint8_t[]>(length);
    if (compress2(room.get(), &length, row.data(), row.size(), Z_BEST_SPEED) != Z_OK)
        return {};
    return {room.get(), room.get() + length};
}

std::span<std::uint8_t> WholeRow(const CDIBBits& bits, int y)
{
    return {bits.Row(y), static_cast<std::size_t>(bits.stride)};
}

} // namespace

Boxes::BoxPtr LZWEncoder::CreateEncoderBox() const
{
    auto box = NewBoxOfThisVersion<Boxes::LZWE>();
    box->codecId = m_codecId;
    return box;
}

bool LZWEncoder::IsSupported(const Boxes::BoxPtr& box) const
{
    return As<Boxes::LZWE>(box).codecId == m_codecId && ImageEncoder::IsSupported(box);
}

template <class MakeCoder>
bool LZWEncoder::CodeRows(int count, const MakeCoder& makeCoder) const
{
    KRTCore::CancellationSource cancellation;
    const auto body = [&](auto& codeRow, int row) {
        const bool coded = codeRow(row);
        if (IsCancelled() || !coded)
            cancellation.Cancel();
    };
    KRTCore::ParallelFor(KRTCore::BlockedRange<int>{0, count}, makeCoder, body, cancellation);
    return !cancellation.IsCancelled();
}

CDIBPtr LZWEncoder::Decode(const DecodeParams& params) const
{
    if (!CanDecode<Boxes::LZWE>(params.encoderBox))
        return {};

    const std::vector<ByteView> rows = SplitRows(params.payload);
    const std::optional<DIBShape> shape = PlausibleShape(params);
    if (!shape || std::ssize(rows) != shape->height)
        return {};

    // A page that is wanted at its stored size is then never copied.
    CDIBPtr image = NewDIB(*shape, Placement::ForHost);
    const std::optional<CDIBBits> bits = image ? image->LockBits() : std::nullopt;
    const auto makeInflater = [&] {
        return [&, inflater = RowInflater()](int y) mutable {
            return inflater.Inflate(rows[y], WholeRow(*bits, y));
        };
    };
    if (!bits || !CodeRows(bits->height, makeInflater))
        return {};
    return image;
}

std::optional<Bytes> LZWEncoder::Encode(const CDIBPtr& image) const
{
    CDIBPtr prepared = image;
    if (prepared && prepared->HasAlpha() && !IsAlphaOpaque(prepared) && !IsAlphaAllZero(prepared))
        prepared = PremultiplyAlpha(prepared);
    if (prepared && prepared->GetFormat() == PF_RGBA64 && !KeepsHighBitDepth())
        prepared = ConvertDIB(prepared, PF_BGRA32);

    // Rows in chunks have a wider stride than a reader will make room for.
    return CompressDIB(CDIB::MakeContiguous(prepared));
}

std::optional<Bytes> LZWEncoder::CompressDIB(const CDIBPtr& image) const
{
    const std::optional<CDIBBits> bits = image ? image->LockBits() : std::nullopt;
    if (!bits)
        return std::nullopt;

    std::vector<Bytes> rows(bits->height);
    const auto deflateRow = [&](int y) {
        rows[y] = DeflateRow(WholeRow(*bits, y));
        return !rows[y].empty();
    };
    if (!CodeRows(bits->height, [&] { return deflateRow; }))
        return std::nullopt;
    return JoinRows(rows);
}

} // namespace ZLDLib::Encoders::LZWE
