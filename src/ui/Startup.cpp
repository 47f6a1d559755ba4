/*
 * Builds the stores and windows in a fixed order, keeps them all in one owning object and hands
 * them to the rest of the program as raw global pointers. StartProgram has to come before
 * RunProgram, which dereferences Form1. EndProgram goes the other way: globals first, then the
 * objects, then the transform tables and the decoder.
 */
#include "ui/Startup.h"

#include "core/BloFft.h"
#include "settings/TSettings.h"
#include "signals/TJpegLoader.h"
#include "toolkit/Application.h"
#include "ui/Channel.h"
#include "ui/TAboutForm.h"
#include "ui/TBatchForm.h"
#include "ui/tlimage.h"
#include "ui/tlspectr.h"
#include "ui/tlExtApp.h"
#include "ui/tlmain.h"

#include <memory>

TForm1* Form1 = nullptr;
TSettings* MainSettings = nullptr;
TSettings* ImageAppSettings = nullptr;
TSettings* WaveAppSettings = nullptr;

namespace {

// Everything made at start-up, in the order of making.
struct TProgram {
    // The stores stand first because members are destroyed from the last to the first, and the
    // windows below are given pointers or references to them.
    std::unique_ptr<TSettings> Main;
    std::unique_ptr<TSettings> ImageApps;
    std::unique_ptr<TSettings> WaveApps;
    std::unique_ptr<TForm1> MainForm;
    std::unique_ptr<TAboutForm> About;
    std::unique_ptr<TImageForm> Image;
    std::unique_ptr<TSpectrumForm> Spectrum;
    std::unique_ptr<TChannelForm> Channel;
    std::unique_ptr<TBatchForm> Batch;
    std::unique_ptr<TExtAppForm> ExtApp;
};

std::unique_ptr<TProgram> g_program;

} // namespace

void StartProgram(const std::string& settingsFile)
{
    g_program = std::make_unique<TProgram>();
    if (!settingsFile.empty()) {
        g_program->Main = std::make_unique<TSettings>("Common", settingsFile);
        g_program->ImageApps = std::make_unique<TSettings>("Image Applications", settingsFile);
        g_program->WaveApps = std::make_unique<TSettings>("Wave Applications", settingsFile);
    }
    // An empty settingsFile leaves the three owners empty, so get() gives null here and the check
    // before AboutForm->ReadSettings skips the reading.
    MainSettings = g_program->Main.get();
    ImageAppSettings = g_program->ImageApps.get();
    WaveAppSettings = g_program->WaveApps.get();
    LoadJpegLibrary();

    Application->SetTitle("Tonalux");
    g_program->MainForm = std::make_unique<TForm1>(MainSettings);
    Form1 = g_program->MainForm.get();
    g_program->About = std::make_unique<TAboutForm>();
    AboutForm = g_program->About.get();
    if (MainSettings)
        AboutForm->ReadSettings(*MainSettings);
    g_program->Image = std::make_unique<TImageForm>();
    ImageForm = g_program->Image.get();
    g_program->Spectrum = std::make_unique<TSpectrumForm>();
    SpectrumForm = g_program->Spectrum.get();
    g_program->Channel = std::make_unique<TChannelForm>();
    ChannelForm = g_program->Channel.get();
    g_program->Batch = std::make_unique<TBatchForm>();
    BatchForm = g_program->Batch.get();
    // Both dialogs keep a pointer into the main window's DialogFolders, so Form1 has to exist by
    // now and has to outlive ImageForm and BatchForm.
    ImageForm->SaveDialog1.Folder = &Form1->DialogFolders["Envelopes"];
    BatchForm->OpenDialog1.Folder = &Form1->DialogFolders["Batch"];
    g_program->ExtApp = std::make_unique<TExtAppForm>(ImageAppSettings, WaveAppSettings);
    ExtAppForm = g_program->ExtApp.get();
}

void RunProgram()
{
    Application->Run(*Form1);
}

void EndProgram()
{
    // The globals are cleared while the objects still exist, so code reached from a destructor
    // finds null and not a pointer to a destroyed window.
    ExtAppForm = nullptr;
    BatchForm = nullptr;
    ChannelForm = nullptr;
    SpectrumForm = nullptr;
    ImageForm = nullptr;
    AboutForm = nullptr;
    Form1 = nullptr;
    MainSettings = ImageAppSettings = WaveAppSettings = nullptr;
    // Members go in reverse order: the windows before the stores.
    g_program.reset();
    ReleaseFftTables();
    FreeJpegLibrary();
}
