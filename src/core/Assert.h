#pragma once
// Internal consistency checks, on in every build: a failed check prints the
// expression, the source file and the line, then stops the program.

[[noreturn]] void AssertionFailed(const char* expression, const char* file, int line);

#define TL_ASSERT(expression) ((expression) ? static_cast<void>(0) : ::AssertionFailed(#expression, __FILE__, __LINE__))
