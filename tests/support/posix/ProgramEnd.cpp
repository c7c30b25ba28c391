/*
 * Hands the status back, so main returns and static destructors run.
 */
#include "tests/support/ProgramEnd.h"

int EndTestProgram(int result)
{
    return result;
}
