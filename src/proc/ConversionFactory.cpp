/*
 * Maps a tab's caption to its conversion through one table, whose rows join the caption, a maker
 * and a class test. Creation, the existence check and the class check all look captions up through
 * FindRow, so they agree on what exists and a further conversion needs just one row. Makers
 * receive the whole record of control sets but pass on only those their class takes.
 */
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
    bool (*Is)(const TProcessor&);
};

// The cast also accepts classes derived from TConversion, so a row for a base class would match
// its derived conversions too.
template <class TConversion>
bool IsA(const TProcessor& processor)
{
    return dynamic_cast<const TConversion*>(&processor) != nullptr;
}

// Searched from the top; the first equal caption wins.
const TConversionRow ConversionTable[] = {
    {"Fourie",
     [](TSignalBase* source, TSignalBase* result, const TConversionControls& controls) -> std::unique_ptr<TProcessor> {
         // Only the sets this conversion reads have to be present; InvFourie may be null here.
         TL_ASSERT(controls.Common && controls.Fourie);
         return std::make_unique<FourieProc>(source, result, *controls.Common, *controls.Fourie);
     },
     IsA<FourieProc>},
    {"Inverse Fourie",
     [](TSignalBase* source, TSignalBase* result, const TConversionControls& controls) -> std::unique_ptr<TProcessor> {
         TL_ASSERT(controls.Common && controls.InvFourie);
         return std::make_unique<InvFourieProc>(source, result, *controls.Common, *controls.InvFourie);
     },
     IsA<InvFourieProc>},
};

const TConversionRow* FindRow(const std::string& caption)
{
    for (const TConversionRow& row : ConversionTable)
        if (caption == row.Caption)
            return &row;
    return nullptr;
}

} // namespace

std::unique_ptr<TProcessor> CreateConversionFor(const std::string& Caption, TSignalBase* Source,
                                                TSignalBase* Result, const TConversionControls& Controls)
{
    if (const TConversionRow* row = FindRow(Caption))
        return row->Make(Source, Result, Controls);
    ShowMessage(Caption);
    return nullptr;
}

bool ConversionExistsFor(const std::string& Caption)
{
    return FindRow(Caption) != nullptr;
}

bool IsConversionFor(const std::string& Caption, const TProcessor& Processor)
{
    const TConversionRow* row = FindRow(Caption);
    // A caption without a row gives false, and the null row is not touched.
    return row && row->Is(Processor);
}
