/*
 * Resets and compares just the run options; a null record equals nothing.
 */
#include "Common/PImage/framework/CFilterParams.h"

void CFilterParams::Reset()
{
    RunOptions::operator=({});
}

bool CFilterParams::IsEqual(const CFilterParams* other) const
{
    return other && RunOptions::operator==(*other);
}
