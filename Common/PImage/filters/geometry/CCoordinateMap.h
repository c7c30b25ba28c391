#pragma once

/// A caller's own idea of where the pixels of a corrected picture come from, such as a lens profile.
/// Coordinates are those of the canvas, whose rows count in storage order.
class CCoordinateMap {
public:
    virtual ~CCoordinateMap() = default;

    /// Called once a run, before any row. False lets the run go on without the map.
    [[nodiscard]] virtual bool Prepare(int canvasHeight, int canvasWidth) = 0;

    /// Writes the positions of `count` pixels, `step` columns apart, from (x, y) on: x and y for each, or
    /// such a pair for red, green and blue in turn. A negative coordinate stands for no position.
    /// Called from several threads at once.
    virtual void GetRow(float x, float y, int count, int step, float* positions) = 0;

    /// Called with false for a grey source, which takes one pair a pixel whatever the settings say.
    virtual void SetPerChannel(bool perChannel) = 0;
};
