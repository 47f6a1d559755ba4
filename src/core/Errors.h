#pragma once
// User-visible errors. Every event handler runs through one dispatcher that
// shows an escaping Exception's message in the exception box.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A text that is not a number, from the strict conversions.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Floating-point faults: checked where they can happen, never left as inf or NaN.
class EMathError : public Exception {
public:
    using Exception::Exception;
};
class EZeroDivide : public EMathError {
public:
    explicit EZeroDivide(const std::string& message = "Floating point division by zero") : EMathError(message) {}
};
class EInvalidOp : public EMathError {
public:
    explicit EInvalidOp(const std::string& message = "Invalid floating point operation") : EMathError(message) {}
};
class EOverflow : public EMathError {
public:
    explicit EOverflow(const std::string& message = "Floating point overflow") : EMathError(message) {}
};
