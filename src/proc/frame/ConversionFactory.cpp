/*
 * Looks up a tab by caption and uses its Make and Is entries to create or recognise a conversion.
 */
#include "proc/frame/ConversionFactory.h"

#include "proc/frame/TabTable.h"
#include "toolkit/Application.h"

std::unique_ptr<TProcessor> CreateConversionFor(const std::string& Caption, TSignalBase* Source, TSignalBase* Result,
                                                const TConversionInputs& Inputs)
{
    const TTab* tab = FindTab(Caption);
    // A tab may exist without a Make; it is then treated like an unknown caption.
    if (tab && tab->Make)
        return tab->Make(Source, Result, Inputs);
    ShowMessage(Caption);
    return nullptr;
}

bool IsConversionFor(const std::string& Caption, const TProcessor& Processor)
{
    const TTab* tab = FindTab(Caption);
    return tab && tab->Is && tab->Is(Processor);
}
