// Undo and redo of the main window's steps: every kind of step gives back
// the bytes and the window's view of them, and the steps stay within their memory.
#include "tlmainWorkflowFixture.h"

#include "proc/frame/TabTable.h"
#include "signals/DblPictureSignal.h"
#include "signals/PictureSignal.h"
#include "ui/TBatchForm.h"
#include "ui/tlimage.h"
#include "ui/tlspectr.h"

#include <QImage>

#include <cstring>
#include <functional>
#include <sstream>

namespace {

// The bytes of a signal, with its kind: a sound's format and samples, each picture's pixels and scales.
std::string Bytes(TSignalBase* signal)
{
    std::ostringstream out;
    auto pixels = [&out](const TBitmap* bitmap) {
        if (!bitmap || bitmap->Empty()) {
            out << "[no picture]";
            return;
        }
        const QImage& image = bitmap->Image();
        out << image.width() << 'x' << image.height() << ':';
        out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    };
    if (!signal)
        return "[none]";
    out << typeid(*signal).name() << ';';
    if (auto* sound = dynamic_cast<WaveSignal*>(signal)) {
        out << sound->m_Format.nChannels << ',' << sound->m_Format.nSamplesPerSec << ';';
        out.write(reinterpret_cast<const char*>(sound->Data()), sound->GetCount() * 2);
    } else if (auto* pair = dynamic_cast<DblPictureSignal*>(signal)) {
        pixels(pair->Picture(true));
        pixels(pair->Picture(false));
        out << pair->m_bFirst;
    } else if (auto* picture = dynamic_cast<PictureSignal*>(signal)) {
        pixels(picture->GetBitmap());
        out << ';' << picture->m_dTimeScale << ';' << picture->m_dFreqScale;
    }
    return out.str();
}

std::string Pixels(const TImage& image)
{
    const QImage& shown = image.Picture().Image();
    return std::string(reinterpret_cast<const char*>(shown.constBits()), static_cast<std::size_t>(shown.sizeInBytes()));
}

// What the window holds and shows of its source and result.
struct TSeen {
    std::string Source, Result;
    std::string SrcPreview, SrcPreviewTwo, ResPreview;
    std::string Facts, Tab;
    bool Convert, Save, Play;

    bool operator==(const TSeen&) const = default;
};

// The parts in which two views differ, by name; empty when none.
std::string Differences(const TSeen& a, const TSeen& b)
{
    std::string names;
    auto differs = [&names](bool same, const char* name) {
        if (!same)
            names += std::string(names.empty() ? "" : ", ") + name;
    };
    differs(a.Source == b.Source, "source");
    differs(a.Result == b.Result, "result");
    differs(a.SrcPreview == b.SrcPreview, "source preview");
    differs(a.SrcPreviewTwo == b.SrcPreviewTwo, "second source preview");
    differs(a.ResPreview == b.ResPreview, "result preview");
    differs(a.Facts == b.Facts, ("facts " + a.Facts + " | " + b.Facts).c_str());
    differs(a.Tab == b.Tab, "tab");
    differs(a.Convert == b.Convert, "Convert");
    differs(a.Save == b.Save, "Save");
    differs(a.Play == b.Play, "Play");
    return names;
}

class UndoTest : public WorkflowTest {
protected:
    TSeen Seen()
    {
        const std::string& status = form->StatusLine.Caption();
        return {Bytes(form->SourceSignal.get()), Bytes(form->ResultSignal.get()),
                Pixels(form->SrcImage),          Pixels(form->SrcImageTwo),
                Pixels(form->ResImage),          status.substr(0, status.find('\n', status.find('\n') + 1)),
                form->ActiveCaption(),           form->RenderBtn.Enabled(),
                form->SaveBtn.Enabled(),         form->PlayBtn.Enabled()};
    }

    std::string UndoLine() const
    {
        const std::string& status = form->StatusLine.Caption();
        const std::size_t third = status.find('\n', status.find('\n') + 1);
        return third == std::string::npos ? "" : status.substr(third + 1);
    }

    void Undo() { form->PressShortCut({'Z', true}); }
    void Redo() { form->PressShortCut({'Z', true, true}); }
};

struct TStepCase {
    const char* Name;
    // Brings the window to a state worth keeping.
    std::function<void()> Before;
    // The step, and what the status line calls it.
    std::function<void()> Step;
    const char* Named;
};

TEST_F(UndoTest, UndoGivesBackWhatEachStepReplacedAndRedoWhatItMade)
{
    // The form is made anew for each case: its tab is named by caption.
    auto loadedAndConverted = [this](const std::string& tab, const std::string& file) {
        return [this, tab, file] {
            SelectTab(form->Sheet(tab));
            LoadByDialog(file);
            Convert();
        };
    };
    const std::string tone = Wav("a.wav", Sine(8192, 64.0));
    const std::string picture = Bmp("a.bmp", 8, 64, 40);
    const TStepCase cases[] = {
        {"load by the dialog", loadedAndConverted("Fourie", tone),
         [this] { LoadByDialog(Wav("b.wav", Sine(8192, 16.0))); }, "Load b.wav"},
        {"drop", loadedAndConverted("Inverse Fourie", picture),
         [this] { form->TForm::DropFiles({Bmp("b.bmp", 8, 64, 20)}); }, "Load b.bmp"},
        {"a picture pair by the dialog",
         [this] {
             SelectTab(form->Sheet("Morphing"));
             platform.PushFile(Bmp("a.bmp", 8, 64, 40));
             LoadByDialog(Bmp("b.bmp", 8, 64, 30));
             Convert();
         },
         [this] {
             platform.PushFile(Bmp("c.bmp", 8, 64, 20));
             LoadByDialog(Bmp("d.bmp", 8, 64, 10));
         },
         "Load c.bmp + d.bmp"},
        {"paste", loadedAndConverted("Inverse Fourie", picture),
         [this] {
             QImage image(5, 32, QImage::Format_RGB32);
             image.fill(Qt::black);
             image.setPixel(2, 10, 0xFFFFFFFFu);
             platform.ClipboardSetBitmap(image);
             Press(form->PasteBtn);
         },
         "Paste"},
        {"use result", loadedAndConverted("Filters", picture), [this] { Press(form->UseResultButton); }, "Use result"},
        {"convert again with other parameters", loadedAndConverted("Inverse Fourie", picture),
         [this] {
             form->InvFourieSampling.SetText("8000");
             form->InvFourStereo.SetChecked(true);
             Convert();
         },
         "Convert (Inverse Fourie)"},
        {"convert on another tab of the source's kind",
         [this, picture] {
             SelectTab(form->Sheet("Inverse Fourie"));
             LoadByDialog(picture);
             Convert();
             SelectTab(form->Sheet("Musical"));
         },
         [this] { Convert(); }, "Convert (Musical)"},
        {"a run stopped by Esc keeps what it made",
         [this, picture] {
             SelectTab(form->Sheet("Inverse Fourie"));
             form->InvFourieSizes.SetItemIndex(1);
             LoadByDialog(picture);
             Convert();
         },
         [this] {
             platform.PressEscAtPoll(3);
             Convert();
         },
         "Convert (Inverse Fourie)"},
        {"a batch", loadedAndConverted("Inverse Fourie", picture),
         [this] {
             form->RunCheckedBatch({Bmp("x.bmp", 8, 64, 5), Bmp("y.bmp", 8, 64, 50)});
         },
         "Batch"},
    };
    for (const TStepCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        c.Before();
        const TSeen before = Seen();
        c.Step();
        const TSeen after = Seen();
        ASSERT_NE(before.Source + before.Result, after.Source + after.Result) << "the step changed nothing";
        EXPECT_EQ(UndoLine(), std::string("Undo: ") + c.Named);

        Undo();
        EXPECT_EQ(Differences(Seen(), before), "");
        Redo();
        EXPECT_EQ(Differences(Seen(), after), "");
        EXPECT_EQ(UndoLine(), std::string("Undo: ") + c.Named);
        // The signals given back come with their conversion: Convert asks for nothing.
        Undo();
        const std::size_t dialogs = platform.Dialogs.size();
        Convert();
        EXPECT_EQ(platform.Dialogs.size(), dialogs);
        EXPECT_EQ(UndoLine().rfind("Undo: Convert", 0), 0u) << UndoLine();
    }
}

TEST_F(UndoTest, StepsGoBackOneByOneToTheStartAndARefusedOrUnchangedRunIsNoStep)
{
    EXPECT_EQ(UndoLine(), "");
    SelectTab(form->Sheet("Fourie"));
    const TSeen empty = Seen();
    LoadByDialog(Wav("a.wav", Sine(8192, 64.0)));
    const TSeen loaded = Seen();
    Convert();
    const TSeen first = Seen();
    // Converting again the same way makes the same picture: no step.
    Convert();
    EXPECT_EQ(UndoLine(), "Undo: Convert (Fourie)");
    // A refused run keeps the source and the result: no step.
    form->FourieRange.SetText("0");
    Convert();
    ASSERT_NE(platform.LastMessage(), nullptr);
    EXPECT_EQ(platform.LastMessage()->Text.rfind("Decibel range must be in the range from ", 0), 0u);
    EXPECT_TRUE(Bytes(form->ResultSignal.get()) == first.Result);
    const TSeen refused = Seen();
    form->FourieRange.SetText("120");

    Undo();
    EXPECT_EQ(Differences(Seen(), loaded), "");
    EXPECT_EQ(UndoLine(), "Undo: Load a.wav");
    Undo();
    EXPECT_EQ(Differences(Seen(), empty), "");
    EXPECT_EQ(UndoLine(), "");
    Undo();
    EXPECT_EQ(Differences(Seen(), empty), "") << "nothing more to undo";
    Redo();
    Redo();
    // Save comes back with a result to save, which the refused run had disabled.
    TSeen redone = refused;
    redone.Save = true;
    EXPECT_EQ(Differences(Seen(), redone), "");
    // A new step forgets what could have been redone.
    LoadByDialog(Wav("b.wav", Sine(8192, 16.0)));
    const TSeen second = Seen();
    Redo();
    EXPECT_EQ(Differences(Seen(), second), "");
}

TEST_F(UndoTest, TheMemoryBoundDropsTheOldestStepsAndSharesUnchangedSignals)
{
    SelectTab(form->Sheet("Inverse Fourie"));
    LoadByDialog(Bmp("a.bmp", 8, 64, 40));
    Convert();
    const std::size_t sound = form->ResultSignal->DataBytes();
    const std::size_t picture = form->SourceSignal->DataBytes();
    // Room for the picture and three sounds, whatever else was kept.
    form->History.SetLimit(picture + 3 * sound + sound / 2);
    std::vector<TSeen> seen{Seen()};
    // Each rate makes a sound of the same length and other samples.
    for (const char* rate : {"8000", "11025", "16000", "22050", "32000"}) {
        form->InvFourieSampling.SetText(rate);
        Convert();
        seen.push_back(Seen());
        EXPECT_LE(form->History.Bytes(), form->History.Limit());
    }
    // The picture is kept once for every step: three earlier sounds fit.
    int undone = 0;
    while (form->History.CanUndo()) {
        Undo();
        ++undone;
        EXPECT_EQ(Differences(Seen(), seen[seen.size() - 1 - undone]), "") << undone;
    }
    EXPECT_EQ(undone, 3);
    EXPECT_EQ(UndoLine(), "") << "the load and the first runs went first";
    while (form->History.CanRedo())
        Redo();
    EXPECT_EQ(Differences(Seen(), seen.back()), "");

    // Without the memory for one state, nothing is kept.
    form->History.SetLimit(0);
    EXPECT_FALSE(form->History.CanUndo());
    EXPECT_FALSE(form->History.CanRedo());
    Convert();
    EXPECT_EQ(UndoLine(), "");
}

// Each tab's conversion writes the result it holds in its own way; a second
// run over another source is a step whatever the way, and leaves the source
// as it was kept.
TEST_F(UndoTest, EveryTabsConversionOverTheResultItHoldsIsAStep)
{
    for (const TTab& tab : Tabs()) {
        if (tab.Composed)
            continue;
        SCOPED_TRACE(tab.Caption);
        TearDown();
        SetUp();
        SelectTab(form->Sheet(tab.Caption));
        if (tab.Caption == std::string("Convolution")) {
            std::vector<std::int16_t> click(1024, 0);
            click[100] = 20000;
            form->ConvolutionWindowLabel.SetText(Wav("click.wav", click));
        }
        auto load = [&](int variant) {
            switch (tab.Source) {
            case skWave:
                LoadByDialog(Wav("s.wav", Sine(8192, variant == 0 ? 64.0 : 16.0)));
                break;
            case skPicture:
                LoadByDialog(Bmp("p.bmp", 8, 64, variant == 0 ? 40 : 20));
                break;
            case skPicturePair:
                platform.PushFile(Bmp("p.bmp", 8, 64, variant == 0 ? 40 : 20));
                LoadByDialog(Bmp("q.bmp", 8, 64, variant == 0 ? 30 : 10));
                break;
            case skNone:
                // A generator makes another sound at another rate.
                (tab.Caption == std::string("Models") ? form->ModelsSamplEdit : form->PhysModelSampling)
                    .SetText(variant == 0 ? "22050" : "11025");
                break;
            }
        };
        load(0);
        Convert();
        load(1);
        const TSeen before = Seen();
        // A generator has no source.
        const std::unique_ptr<TSignalBase> source =
            tab.Source == skNone ? nullptr : form->SourceSignal->Copy(nullptr, nullptr);
        Convert();
        // Read only, so the next step shares its copy.
        EXPECT_TRUE(!source || source->SameGeneration(*form->SourceSignal));
        const TSeen after = Seen();
        ASSERT_NE(before.Result, after.Result) << "the run changed nothing";
        EXPECT_EQ(UndoLine(), "Undo: Convert (" + std::string(tab.Caption) + ")");
        Undo();
        EXPECT_TRUE(Seen().Source == before.Source && Seen().Result == before.Result);
        Redo();
        EXPECT_TRUE(Seen().Source == after.Source && Seen().Result == after.Result);
    }
}

// Looking at, saving and playing the signals change nothing: the steps share
// one copy of a signal for as long as it stays unchanged, through Undo and Redo too.
TEST_F(UndoTest, AnUnchangedSignalIsKeptOnceWhateverIsDoneWithIt)
{
    TImageForm imageForm;
    ImageForm = &imageForm;
    TSpectrumForm spectrumForm;
    SpectrumForm = &spectrumForm;
    struct TCase {
        const char* Tab;
        std::function<void()> Load;
        // Another setting for a second run, which makes another result.
        std::function<void()> Change;
        bool PlaysResult;
    };
    const TCase cases[] = {
        {"Fourie", [this] { LoadByDialog(Wav("a.wav", Sine(8192, 64.0))); },
         [this] { form->FourieSizes.SetItemIndex(1); }, false},
        {"Inverse Fourie", [this] { LoadByDialog(Bmp("a.bmp", 8, 64, 40)); },
         [this] { form->InvFourieSampling.SetText("8000"); }, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tab);
        TearDown();
        SetUp();
        SelectTab(form->Sheet(c.Tab));
        c.Load();
        Convert();
        const std::size_t source = form->SourceSignal->DataBytes();
        const std::size_t first = form->ResultSignal->DataBytes();
        platform.PushFile(Path("result"));
        Press(form->SaveBtn);
        if (c.PlaysResult) {
            Press(form->PlayBtn);
            form->Playback.Stop();
        }
        form->ShowInView(form->SourceSignal.get());
        form->ShowInView(form->ResultSignal.get());
        // Read without a pointer to write through, as Seen() would hand out.
        const std::unique_ptr<TSignalBase> firstResult = form->ResultSignal->Copy(nullptr, nullptr);
        c.Change();
        Convert();
        ASSERT_FALSE(firstResult->SameData(*form->ResultSignal)) << "the second run changed nothing";
        const std::size_t second = form->ResultSignal->DataBytes();
        // The source once, kept before both runs, and the first result; then
        // in turn the first result restored and the second one kept for Redo.
        EXPECT_EQ(form->History.Bytes(), source + first);
        for (int i = 0; i < 3; ++i) {
            Undo();
            EXPECT_EQ(form->History.Bytes(), source + second);
            Redo();
            EXPECT_EQ(form->History.Bytes(), source + first);
        }
    }
    SpectrumForm = nullptr;
    ImageForm = nullptr;
}

// A signal written again with the same bytes is found equal once, and from
// then on shares the copy kept of it.
TEST_F(UndoTest, ASourceLoadedAgainFromTheSameFileIsKeptOnce)
{
    SelectTab(form->Sheet("Inverse Fourie"));
    const std::string picture = Bmp("a.bmp", 8, 64, 40);
    LoadByDialog(picture);
    Convert();
    const std::size_t source = form->SourceSignal->DataBytes();
    const std::size_t first = form->ResultSignal->DataBytes();
    EXPECT_EQ(form->History.Bytes(), source);
    LoadByDialog(picture);
    EXPECT_EQ(UndoLine(), "Undo: Load a.bmp");
    EXPECT_EQ(form->History.Bytes(), source + first);
    form->InvFourieSampling.SetText("8000");
    Convert();
    EXPECT_EQ(UndoLine(), "Undo: Convert (Inverse Fourie)");
    EXPECT_EQ(form->History.Bytes(), source + first) << "the picture loaded again was copied again";
}

TEST_F(UndoTest, AtLeastTwentyStepsOfSmallSignalsAreKept)
{
    SelectTab(form->Sheet("Inverse Fourie"));
    LoadByDialog(Bmp("a.bmp", 8, 64, 40));
    std::vector<TSeen> seen;
    for (int i = 0; i < 25; ++i) {
        seen.push_back(Seen());
        form->InvFourieSampling.SetText(std::to_string(8000 + 100 * i));
        Convert();
    }
    for (int i = 24; i >= 0; --i) {
        Undo();
        ASSERT_EQ(Differences(Seen(), seen[i]), "") << i;
    }
}

} // namespace
