#include "proc/ConversionFactory.h"

#include "core/Assert.h"
#include "proc/FourieProc.h"
#include "proc/InvFourieProc.h"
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
    {"Fourie",
     [](TSignalBase* source, TSignalBase* result, const TConversionControls& controls) -> std::unique_ptr<TProcessor> {
         TL_ASSERT(controls.Common && controls.Fourie);
         return std::make_unique<FourieProc>(source, result, *controls.Common, *controls.Fourie);
     }},
    {"Inverse Fourie",
     [](TSignalBase* source, TSignalBase* result, const TConversionControls& controls) -> std::unique_ptr<TProcessor> {
         TL_ASSERT(controls.Common && controls.InvFourie);
         return std::make_unique<InvFourieProc>(source, result, *controls.Common, *controls.InvFourie);
     }},
};

} // namespace

std::unique_ptr<TProcessor> CreateConversionFor(const std::string& Caption, TSignalBase* Source,
                                                TSignalBase* Result, const TConversionControls& Controls)
{
    for (const TConversionRow& row : ConversionTable)
        if (Caption == row.Caption)
            return row.Make(Source, Result, Controls);
    ShowMessage(Caption);
    return nullptr;
}
