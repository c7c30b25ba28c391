#pragma once

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// Columns from `left` up to `right` and lines from `top` up to `bottom`. Lines count from the top of the
/// picture, which is a bitmap's last stored row.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Rect&) const = default;

    [[nodiscard]] constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    /// Whether this is a part, and not an empty one, of a picture of that size.
    [[nodiscard]] constexpr bool IsInside(Size size) const
    {
        return !IsEmpty() && left >= 0 && top >= 0 && right <= size.width && bottom <= size.height;
    }

    /// For rectangles that are known to be of a sane size, such as those inside a picture.
    [[nodiscard]] constexpr Size GetSize() const { return {right - left, bottom - top}; }
};
