/*
 * Shows the help text, the version history and the update address on three pages of one window.
 * The constructor builds all the controls and fills in the default address, so the window is
 * complete without a settings store. ReadSettings may replace that address afterwards, and the Go
 * button opens whatever URLEdit holds at the time of the click.
 */
#include "ui/TAboutForm.h"

#include "core/ProgramVersion.h"
#include "settings/TSettings.h"
#include "toolkit/FormDescription.h"
#include "toolkit/Platform.h"

// StartProgram sets this once the window is made, and EndProgram clears it before the window is
// destroyed.
TAboutForm* AboutForm = nullptr;

// Serves both as the first text of URLEdit and as the default handed to ReadString.
const char* const TAboutForm::kDefaultUpdateURL = "https://tonalux.org/";

namespace {

// The compiler joins neighbouring literals with nothing between them. A literal that breaks off
// inside a sentence therefore needs its space at the end, and a new line appears only where \n is
// written. The tab names are plain text here and do not follow a change of the tabs' captions.
const char* const kHelpText =
    "Tonalux turns pictures into sounds and sounds into pictures.\n"
    "\n"
    "The idea: a picture is read as a spectrogram. Every column is the spectrum of a short piece of "
    "sound, the bottom row is the lowest frequency and the brightness of a pixel is the loudness of "
    "its frequency. The inverse Fourier transform turns each column into sound, and the Fourier "
    "transform analyses a sound back into a picture that any paint program can edit.\n"
    "\n"
    "A first experiment:\n"
    "1. Draw a simple picture in a paint program: a few white lines on black, some rising, some "
    "falling. Save it as a BMP file.\n"
    "2. Open the \"Inverse Fourie\" tab, load the picture and press Convert. Press Play to hear it.\n"
    "3. Record a sound, or take any WAV file, load it on the \"Fourie\" tab and press Convert: the "
    "picture shows its spectrum. Save it, change it in the paint program, and turn it back into sound "
    "on \"Inverse Fourie\".\n"
    "\n"
    "The other tabs go further: \"Morphing\" blends two pictures, \"Envelopes\" and \"Inverse "
    "Envelopes\" take a sound apart into loudness and frequency pictures and put it together again, "
    "\"Convolution\" colours a sound with another one (try the simple models of the \"Models\" tab), "
    "and \"Musical\", \"Threads\" and \"Vibrations\" play pictures on musical scales.\n"
    "\n"
    "Tonalux is free to copy and to give away. It comes without any warranty.";

const char* const kHistoryText =
    "1.0  Fourier analysis and inverse Fourier synthesis of BMP pictures and WAV sounds\n"
    "1.5  Stereo sounds, colour pictures for stereo, playback\n"
    "2.0  Musical synthesis on a logarithmic scale, JPEG pictures\n"
    "2.5  Morphing of two pictures with an editable curve\n"
    "3.0  Envelopes and inverse envelopes, convolution, model sounds with custom formulas\n"
    "3.5  Threads and vibrations syntheses from picture objects, picture filters\n"
    "3.8  Batch processing, external applications, the spectrum view\n"
    "3.10 Physical models, shuffle, stereo composition";

} // namespace

TAboutForm::TAboutForm()
{
    BuildForm();
}

void TAboutForm::BuildForm()
{
    SetName("AboutForm");
    SetCaption("About Tonalux");
    SetBounds(0, 0, 408, 444);
    SetPosition(poScreenCenter);

    // Parents are placed before their children: the page control in the form, each sheet in the
    // page control, then the controls on the sheet.
    Place(PageControl1, "PageControl1", this).SetAlign(alClient);

    Place(GeneralSheet, "GeneralSheet", &PageControl1).SetCaption("General");
    Place(Memo1, "Memo1", &GeneralSheet).SetAlign(alClient);
    Memo1.SetReadOnly(true);
    Memo1.SetScrollBars(ssVertical);
    // Starting with a std::string makes every + join text; two plain character pointers could not
    // be added.
    Memo1.SetText(std::string("Tonalux ") + ProgramVersion() + "\n\n" + kHelpText);

    Place(HistorySheet, "HistorySheet", &PageControl1).SetCaption("History");
    Place(Memo2, "Memo2", &HistorySheet).SetAlign(alClient);
    Memo2.SetReadOnly(true);
    Memo2.SetScrollBars(ssVertical);
    Memo2.SetText(kHistoryText);

    Place(UpdateSheet, "UpdateSheet", &PageControl1).SetCaption("Update");
    AddLabel(Label1, "Label1", &UpdateSheet, "The latest version is available at the URL:").SetAlignment(taCenter);
    Label1.SetBounds(8, 16, 384, 16);
    // Read-only, so typing cannot change the address that Go opens.
    Place(URLEdit, "URLEdit", &UpdateSheet).SetReadOnly(true);
    URLEdit.SetText(kDefaultUpdateURL);
    URLEdit.SetBounds(8, 40, 384, 21);
    AddButton(GoButton, "GoButton", &UpdateSheet, "Go").SetDefault(true);
    // The two buttons span 112 to 187 and 216 to 291, which centres the pair at about 200, the
    // middle of the label and the edit above.
    GoButton.SetBounds(112, 76, 75, 25);
    // The handlers capture this, which holds because the buttons are members of the form and go
    // when it goes.
    GoButton.OnClick = [this](TObject* sender) { GoButtonClick(sender); };
    AddButton(CloseButton, "CloseButton", &UpdateSheet, "Close").SetCancel(true);
    CloseButton.SetBounds(216, 76, 75, 25);
    CloseButton.OnClick = [this](TObject* sender) { CloseButtonClick(sender); };

    // Chosen last, when all three sheets exist, so the window starts on the help text.
    PageControl1.SetActivePage(&GeneralSheet);
}

void TAboutForm::ReadSettings(const TSettings& settings)
{
    // The key comes before the section in this call. The result overwrites the text set by
    // BuildForm, so this must run after construction.
    URLEdit.SetText(settings.ReadString("UpdateURL", "About", kDefaultUpdateURL));
}

void TAboutForm::GoButtonClick(TObject*)
{
    // A failure to open the address is not reported.
    Platform()->OpenURL(URLEdit.Text());
}

void TAboutForm::CloseButtonClick(TObject*)
{
    Close();
}
