#pragma once
// A picture file whose bytes stop making sense: "damaged at byte N".
#include "core/Errors.h"

#include <cstdint>
#include <string>

class EPictureDamaged : public Exception {
public:
    explicit EPictureDamaged(std::int64_t byte) : Exception("damaged at byte " + std::to_string(byte)) {}
};
