/*
 * Sets up the instruction set and the bitmap factory before any test runs, then ends with the
 * tests' result.
 */
#include "Common/KRTCore/Dispatch.h"
#include "Common/PImage/core/CDIBFactory.h"
#include "tests/support/ProgramEnd.h"

#include <gtest/gtest.h>

#include <string_view>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest has already removed its own flags from argv.
    if (argc > 1 && std::string_view(argv[1]) == "--baseline")
        KRTCore::LimitInstructionSet(KRTCore::InstructionSet::Baseline);
    SetDIBFactory(std::make_shared<CDIBFactory>());
    return EndTestProgram(RUN_ALL_TESTS());
}
