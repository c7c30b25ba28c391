#pragma once

/// Ends a test program with `result` as its status, once every test has run and reported.
int EndTestProgram(int result);
