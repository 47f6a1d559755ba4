#pragma once
// A command line the tool cannot run: its what() is the one-line reason.
#include <stdexcept>

class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
