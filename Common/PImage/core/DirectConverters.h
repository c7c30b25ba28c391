#pragma once

#include "Common/KRTCore/Progress.h"
#include "Common/PImage/core/CDIBPtr.h"
#include "Common/PImage/core/PixelFormat.h"

/// A conversion that computes each pixel from the same pixel of the source, called like a function.
struct DirectConverter {
    PixelFormat from;
    PixelFormat to;

    /// Only the pairs named below have one.
    [[nodiscard]] bool Exists() const;

    /// A new bitmap; empty for a source of another format than `from`. Reports (row, height).
    [[nodiscard]] CDIBPtr operator()(const CDIBPtr& source, const KRTCore::Progress& progress = {}) const;
};

inline constexpr DirectConverter ConvertBGR24ToBGRA32 = {PF_BGR24, PF_BGRA32};
inline constexpr DirectConverter ConvertBGR24ToRGBA64 = {PF_BGR24, PF_RGBA64};
inline constexpr DirectConverter ConvertBGR24ToGrey16 = {PF_BGR24, PF_GREY16};
inline constexpr DirectConverter ConvertBGRA32ToBGR24 = {PF_BGRA32, PF_BGR24};
inline constexpr DirectConverter ConvertBGRA32ToRGBA64 = {PF_BGRA32, PF_RGBA64};
inline constexpr DirectConverter ConvertRGBA64ToBGR24 = {PF_RGBA64, PF_BGR24};
inline constexpr DirectConverter ConvertRGBA64ToBGRA32 = {PF_RGBA64, PF_BGRA32};
inline constexpr DirectConverter ConvertRGBA64ToGrey16 = {PF_RGBA64, PF_GREY16};
inline constexpr DirectConverter ConvertGrey16ToBGR24 = {PF_GREY16, PF_BGR24};
inline constexpr DirectConverter ConvertGrey16ToBGRA32 = {PF_GREY16, PF_BGRA32};
inline constexpr DirectConverter ConvertGrey16ToRGBA64 = {PF_GREY16, PF_RGBA64};

/// These two undo each other over the usual grey ramp: the first takes each pixel's palette entry, and the
/// second takes blue, not a luminance.
inline constexpr DirectConverter ConvertGrey8ToBGRA32 = {PF_GREY8, PF_BGRA32};
inline constexpr DirectConverter ConvertBGRA32ToGrey8 = {PF_BGRA32, PF_GREY8};
