#include "proc/ConversionFactory.h"

#include "toolkit/Application.h"

#include <functional>

namespace {

using TConversionMaker =
    std::function<std::unique_ptr<TProcessor>(TSignalBase*, TSignalBase*, const TConversionControls&)>;

struct TConversionRow {
    const char* Caption;
    TConversionMaker Make;
};

// Searched from the top; the first equal caption wins.
const TConversionRow ConversionTable[] = {
    {"", nullptr},
};

} // namespace

std::unique_ptr<TProcessor> CreateConversionFor(const std::string& Caption, TSignalBase* Source,
                                                TSignalBase* Result, const TConversionControls& Controls)
{
    for (const TConversionRow& row : ConversionTable)
        if (row.Make && Caption == row.Caption)
            return row.Make(Source, Result, Controls);
    ShowMessage(Caption);
    return nullptr;
}
