#include "proc/frame/TabTable.h"

#include "core/Assert.h"
#include "proc/convolution/ConvProc.h"
#include "proc/envelopes/EnvelopeProc.h"
#include "proc/filters/FilterProc.h"
#include "proc/fourie/FourieProc.h"
#include "proc/invenvelopes/InvEnvelopeProc.h"
#include "proc/invfourie/InvFourieProc.h"
#include "proc/morphing/MorphProc.h"
#include "proc/musical/MusicalProc.h"
#include "proc/shuffle/ShuffleProc.h"
#include "proc/threads/ThreadsProc.h"
#include "proc/vibrations/VibrationsProc.h"
#include "proc/models/ModelsProc.h"
#include "proc/physmodels/PhysModelsProc.h"

namespace {

template <class TConversion> bool IsA(const TProcessor& processor)
{
    return dynamic_cast<const TConversion*>(&processor) != nullptr;
}

// Searched from the top; the first equal caption wins.
const TTab kTabs[] = {
    {.Caption = "Fourie",
     .Source = skWave,
     .Result = skPicture,
     .Batch = true,
     .Copy = true,
     .ExtApp = true,
     .ExtAppReceiver = "Fourie",
     .StereoSide = stSource,
     .WantsStereo = [](const TConversionInputs& in) { return in.Fourie.FourColors.Checked(); },
     .Make = [](TSignalBase* source, TSignalBase* result, const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
         return std::make_unique<FourieProc>(source, result, in.Common, in.Fourie);
     },
     .Is = IsA<FourieProc>},
    {.Caption = "Inverse Fourie",
     .Source = skPicture,
     .Result = skWave,
     .Batch = true,
     .Copy = true,
     .ExtApp = true,
     .ExtAppReceiver = "Inv. Fourie",
     .StereoSide = stResult,
     .WantsStereo = [](const TConversionInputs& in) { return in.InvFourie.InvFourStereo.Checked(); },
     .SizeList = [](const TConversionInputs& in) -> const TComboBox& { return in.InvFourie.InvFourieSizes; },
     .Make = [](TSignalBase* source, TSignalBase* result, const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
         return std::make_unique<InvFourieProc>(source, result, in.Common, in.InvFourie);
     },
     .Is = IsA<InvFourieProc>},
    {.Caption = "Musical",
     .Source = skPicture,
     .Result = skWave,
     .Batch = true,
     .ExtApp = true,
     .ExtAppReceiver = "Musical",
     .Make = [](TSignalBase* source, TSignalBase* result, const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
         return std::make_unique<MusicalProc>(source, result, in.Common, in.Musical);
     },
     .Is = IsA<MusicalProc>},
    {.Caption = "Stereo", .Source = skNone, .Result = skWave, .Composed = true},
    {.Caption = "Filters",
     .Source = skPicture,
     .Result = skPicture,
     .Make = [](TSignalBase* source, TSignalBase* result, const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
         return std::make_unique<FilterProc>(source, result, in.Common, in.Filter, in.ProfileCurve);
     },
     .Is = IsA<FilterProc>},
    {.Caption = "Threads",
     .Source = skPicture,
     .Result = skWave,
     .Batch = true,
     .Make = [](TSignalBase* source, TSignalBase* result, const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
         return std::make_unique<ThreadsProc>(source, result, in.Common, in.Threads);
     },
     .Is = IsA<ThreadsProc>},
    {.Caption = "Vibrations",
     .Source = skPicture,
     .Result = skWave,
     .Batch = true,
     .Make = [](TSignalBase* source, TSignalBase* result, const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
         return std::make_unique<VibrationsProc>(source, result, in.Common, in.Vibrations);
     },
     .Is = IsA<VibrationsProc>},
    {.Caption = "Morphing",
     .Source = skPicturePair,
     .Result = skPicture,
     .FirstPage = "Image 1",
     .SecondPage = "Image 2",
     .Make = [](TSignalBase* source, TSignalBase* result, const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
         return std::make_unique<MorphProc>(source, result, in.Common, in.Morph, in.MorphCurve);
     },
     .Is = IsA<MorphProc>},
    {.Caption = "Convolution",
     .Source = skWave,
     .Result = skWave,
     .Batch = true,
     .Make = [](TSignalBase* source, TSignalBase* result, const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
         return std::make_unique<ConvProc>(source, result, in.Common, in.Conv, in.Window);
     },
     .Is = IsA<ConvProc>},
    {.Caption = "Models",
     .Source = skNone,
     .Result = skWave,
     .Make = [](TSignalBase* source, TSignalBase* result, const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
         return std::make_unique<ModelsProc>(source, result, in.Common, in.Models);
     },
     .Is = IsA<ModelsProc>},
    {.Caption = "Physical Models",
     .Source = skNone,
     .Result = skWave,
     .Make = [](TSignalBase* source, TSignalBase* result, const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
         return std::make_unique<PhysModelsProc>(source, result, in.Common, in.PhysModels);
     },
     .Is = IsA<PhysModelsProc>},
    {.Caption = "Shuffle",
     .Source = skWave,
     .Result = skWave,
     .Batch = true,
     .Make = [](TSignalBase* source, TSignalBase* result, const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
         return std::make_unique<ShuffleProc>(source, result, in.Common, in.Shuffle);
     },
     .Is = IsA<ShuffleProc>},
    {.Caption = "Envelopes",
     .Source = skWave,
     .Result = skPicturePair,
     .FirstPage = "Magnitude",
     .SecondPage = "Frequency",
     .Batch = true,
     .Make = [](TSignalBase* source, TSignalBase* result, const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
         return std::make_unique<EnvelopeProc>(source, result, in.Common, in.Envelopes);
     },
     .Is = IsA<EnvelopeProc>},
    {.Caption = "Inverse Envelopes",
     .Source = skPicturePair,
     .Result = skWave,
     .FirstPage = "Magnitude",
     .SecondPage = "Frequency",
     .Make = [](TSignalBase* source, TSignalBase* result, const TConversionInputs& in) -> std::unique_ptr<TProcessor> {
         return std::make_unique<InvEnvelopeProc>(source, result, in.Common, in.InvEnvelopes, in.Window);
     },
     .Is = IsA<InvEnvelopeProc>},
};

} // namespace

const TTab* FindTab(const std::string& Caption)
{
    for (const TTab& tab : kTabs)
        if (Caption == tab.Caption)
            return &tab;
    return nullptr;
}

const TTab& TabNamed(const std::string& Caption)
{
    const TTab* tab = FindTab(Caption);
    TL_ASSERT(tab);
    return *tab;
}

std::span<const TTab> Tabs()
{
    return kTabs;
}
