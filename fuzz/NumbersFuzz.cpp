// The text-to-number conversions on arbitrary text: a value or their error, nothing else.
#include "core/Errors.h"
#include "core/Numbers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

// Puts the same text through three conversions under each decimal separator and traps when a float
// result is infinite or NaN.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (char separator : {'.', ','}) {
        SetDecimalSeparator(separator);
        try {
            StrToInt(text);
        } catch (const EConvertError&) {
        }
        try {
            if (!std::isfinite(StrToFloat(text)))
                __builtin_trap();
        } catch (const EConvertError&) {
        }
        // Only EOverflow is tolerated from ReadFloat, so any exception outside that type escapes
        // and ends the run.
        try {
            if (!std::isfinite(ReadFloat(text)))
                __builtin_trap();
        } catch (const EOverflow&) {
        }
    }
    return 0;
}
