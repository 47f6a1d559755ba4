// The status line and the axes of the previews, and the buttons that act on
// the result.
#include "ui/tlmain.h"

#include "core/Errors.h"
#include "core/Numbers.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Bitmap.h"
#include "ui/PreviewAxes.h"
#include "ui/SignalFacts.h"

#include <span>

namespace {

// What a size list makes of a picture of another height: rows n of a
// picture of h rows; empty when they agree.
std::string SizeNote(int h, int n)
{
    if (h == n || h <= 0 || n <= 0)
        return "";
    const std::string read = "; read at size " + IntToStr(n) + ": ";
    if (h > n)
        return read + "only its top " + IntToStr(n) + " rows are used";
    return read + FloatToStrF(static_cast<double>(n) / h, ffGeneral, 3, 0) + " times lower and longer";
}

std::string SourceLine(TForm1& form)
{
    const TTab* tab = form.ActiveTab();
    TSignalBase* source = form.ShownSource();
    if (!HoldsData(source))
        return "Source: none";
    std::string line =
        "Source: " + (form.SourceName.empty() ? std::string("[Source]") : form.SourceName) + ", " + SignalFacts(source);
    if (auto* sound = dynamic_cast<WaveSignal*>(source); sound && !sound->LoadNote().empty())
        line += "; " + sound->LoadNote();
    auto* picture = dynamic_cast<PictureSignal*>(source);
    if (tab && tab->SizeList && picture && picture->GetBitmap()) {
        try {
            line += SizeNote(picture->GetBitmap()->Height(), StrToInt(tab->SizeList(form.ConversionInputs()).Text()));
        } catch (const EConvertError&) {}
    }
    return line;
}

std::string ResultLine(TForm1& form)
{
    TSignalBase* result = form.ShownResult();
    if (!HoldsData(result))
        return "Result: none";
    std::string line = "Result: [Result], " + SignalFacts(result);
    for (const std::string* note : {&form.ResultNote, &form.DoneNote})
        if (!note->empty())
            line += "; " + *note;
    return line;
}

} // namespace

void TForm1::ShowStatus()
{
    // A third line says what Undo would undo.
    const std::string undo = History.CanUndo() ? "\nUndo: " + History.UndoName() : "";
    StatusLine.SetCaption(SourceLine(*this) + "\n" + ResultLine(*this) + undo);
    StatusLine.SetHint(StatusLine.Caption());
    StatusLine.SetShowHint(true);
    DrawAxes();
}

void TForm1::DrawAxes()
{
    DrawPreviewAxes(ShownSource(), SrcTimeAxis, SrcFreqAxis);
    DrawPreviewAxes(ShownResult(), ResTimeAxis, ResFreqAxis);
}

void TForm1::EnableResultButtons()
{
    const bool holds = HoldsData(ShownResult());
    SaveBtn.SetEnabled(holds);
    // A sound that plays can be stopped from any tab.
    const auto* sound = dynamic_cast<const WaveSignal*>(ResultSignal.get());
    PlayBtn.SetEnabled(sound && ((holds && sound == ShownResult()) || sound->IsPlaying()));
    EnableHandOverButtons();
    // A tab's Copy and Ext.App act on the result of its own conversion.
    const std::span<const TTab> tabs = Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i)
        for (const TTabButton& button : tabs[i].Buttons)
            if (button.Action == taCopy || button.Action == taExtApp)
                FindControl(*TabSheets[i], button.Name)
                    ->SetEnabled(holds && Processor && tabs[i].Is && tabs[i].Is(*Processor));
}
