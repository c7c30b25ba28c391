#pragma once

#include "Common/PImage/direct2d/Direct2DApi.h"

/// Writes one line about a failed call to the debugger.
void ReportD2DError(HRESULT code, const char* path, int line, const char* function);

/// Warns the user, in the module's strings 8221 and 8222, that the graphics card lacks something we need.
/// Returns when the box has been closed.
void ShowGPUErrorMessage();

namespace direct2d {

/// How a trace names a step that can fail. The line is a fixed label of the step; it does not follow the
/// source.
struct Step {
    const char* path;
    int line;
    const char* function;
};

/// Whether `code` is a success. A failure is reported, and a missing interface shown to the user as well.
bool Succeeded(HRESULT code, const Step& step);

} // namespace direct2d
