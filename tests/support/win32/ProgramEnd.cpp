#include "tests/support/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

/// A test program carries its own copy of the thread library, which deletes its keys among the program's
/// static destructors. Under Wine that can deadlock with a thread of the program that is still on its way
/// out. Leaving through ExitProcess skips only those destructors: the module is still told that the process
/// ends, as it is in any host.
int EndTestProgram(int result)
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(result);
}
