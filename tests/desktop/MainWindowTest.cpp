// The real Qt view of the main window, offscreen: every tab laid out tidily,
// and a WAV file dropped on "Fourie", converted with a click on Convert.
#include "MainWindowFixture.h"
#include "support/WavWriter.h"
#include "desktop/FormWindow.h"
#include "settings/TSettings.h"
#include "signals/PictureSignal.h"
#include "ui/FirstStartBounds.h"
#include "ui/Startup.h"
#include "ui/TBatchForm.h"
#include "ui/tlimage.h"
#include "ui/tlspectr.h"
#include "ui/tlExtApp.h"
#include "ui/tlmain.h"
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include "desktop/TabRows.h"
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <gtest/gtest.h>

namespace {

// A mono 16-bit PCM file: a tone that rises from 500 to 3000 Hz.
void WriteSweep(const std::string& path, int rate, int frames)
{
    std::vector<std::int16_t> samples(frames);
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
        // Adds up the phase step by step, so the pitch at a sample is the frequency in this line:
        // 500 Hz at the start, 1750 Hz halfway. Taking the sine of the changing frequency times
        // the time would climb faster than intended.
        phase += 2 * M_PI * (500.0 + 2500.0 * i / frames) / rate;
        samples[i] = static_cast<std::int16_t>(20000 * std::sin(phase));
    }
    WriteWav16(path, samples, static_cast<std::uint32_t>(rate), 1);
}

class MainWindowTest : public TMainWindowFixture<> {
protected:
    TTabRows* TabRows()
    {
        return static_cast<TTabRows*>(WidgetOf(Form1->PageControl1)->findChild<QWidget*>(TTabRows::ObjectName));
    }
    // Clicks the tab with this caption, as the user would.
    void ClickTab(const QString& caption)
    {
        TTabRows* bar = TabRows();
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i) != caption)
                continue;
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
            return;
        }
        FAIL() << "no tab " << caption.toStdString();
    }
    void Drop(const std::string& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
    }
    // A second of sweep written into dir and dropped on "Fourie".
    void DropSweepOnFourie(const QTemporaryDir& dir)
    {
        const std::string wav = dir.filePath("sweep.wav").toStdString();
        WriteSweep(wav, 11025, 11025);
        ClickTab("Fourie");
        Drop(wav);
    }
    // Visible controls of parent that overlap or stick out of it.
    std::vector<std::string> Untidy(TControl& parent)
    {
        std::vector<std::string> faults;
        QRect area = window->MirrorOf(&parent)->ChildHost()->rect();
        std::vector<TControl*> shown;
        for (TControl* child : parent.Controls())
            if (child->Visible())
                shown.push_back(child);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            QRect r = WidgetOf(*shown[i])->geometry();
            if (!area.contains(r) || r.isEmpty())
                faults.push_back(shown[i]->Name() + " outside " + parent.Name());
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                if (r.intersects(WidgetOf(*shown[j])->geometry()))
                    faults.push_back(shown[i]->Name() + " overlaps " + shown[j]->Name());
        }
        return faults;
    }
};

TEST_F(MainWindowTest, EveryTabIsLaidOutWithoutOverlapsAtTheDefaultSize)
{
    // The first start takes its share of the offscreen screen.
    const TRect first = FirstStartBounds(platform.AvailableScreen(), MainMinWidth, MainMinHeight);
    EXPECT_EQ(window->size(), QSize(first.Width(), first.Height()));
    EXPECT_EQ(Untidy(Form1->Panel3), std::vector<std::string>{});
    for (int i = 0; i < Form1->PageControl1.PageCount(); ++i) {
        TTabSheet* page = Form1->PageControl1.Pages(i);
        ClickTab(QString::fromStdString(page->Caption()));
        ASSERT_EQ(Form1->PageControl1.ActivePage(), page);
        EXPECT_EQ(Untidy(*page), std::vector<std::string>{}) << page->Caption();
    }
}

// Every caption whole inside the bar, none over another, without scrolling.
TEST_F(MainWindowTest, EveryTabCaptionIsInSightAtTheDefaultSize)
{
    TTabRows* bar = TabRows();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), static_cast<int>(Tabs().size()));
    EXPECT_TRUE(bar->isVisible());
    const QRect shown = bar->rect() & WidgetOf(Form1->PageControl1)->rect();
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        EXPECT_TRUE(shown.contains(tab)) << bar->tabText(i).toStdString();
        // Where the style writes the caption, it is not cut.
        const QStyleOptionTab option = bar->tabOption(i);
        const QRect text = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        EXPECT_GE(text.width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i))) << bar->tabText(i).toStdString();
        for (int j = i + 1; j < bar->count(); ++j)
            EXPECT_FALSE(tab.intersects(bar->tabRect(j)));
    }
    // The page below the rows keeps room for its controls.
    EXPECT_GT(WidgetOf(Form1->PageControl1)->height() - bar->height(), 150);
}

TEST_F(MainWindowTest, CtrlTabWalksTheTabsFromTheKeyboard)
{
    ASSERT_EQ(Form1->ActiveCaption(), "Inverse Fourie");
    // Keys of the window reach it while it is the active one.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Form1->ActiveCaption(), "Musical");
    // Qt reports Shift+Tab as Backtab. Two steps back from "Musical" pass "Inverse Fourie" and end
    // on "Fourie", the first tab.
    QTest::keyClick(window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Form1->ActiveCaption(), "Fourie");
    EXPECT_EQ(TabRows()->currentIndex(), 0);
}

TEST_F(MainWindowTest, ResizingFollowsTheFormsProportions)
{
    window->resize(1001, 801);
    EXPECT_EQ(Form1->Panel1.Width(), 1001 - ControlsWidth);
    // The menu bar is above the client area.
    const int client = 801 - WidgetOf(*Form1)->contentsMargins().top();
    EXPECT_EQ(Form1->ClientHeight(), client);
    EXPECT_EQ(WidgetOf(Form1->SrcPageControl)->height(), (client - StatusLineHeight) / 2 - 2);
    EXPECT_EQ(WidgetOf(Form1->ResPageControl)->height(), (client - StatusLineHeight) / 2 - 2);
}

// The form keeps the frame's place, which is what a window is moved to:
// a window made again from the kept bounds appears where it was, not a
// title bar lower.
TEST_F(MainWindowTest, TheKeptPlaceIsTheFramesSoTheWindowComesBackWhereItWas)
{
    window->move(130, 70);
    QCoreApplication::processEvents();
    ASSERT_NE(window->geometry().topLeft(), window->pos()) << "the offscreen windows have a frame";
    EXPECT_EQ(Form1->Left(), window->pos().x());
    EXPECT_EQ(Form1->Top(), window->pos().y());
    EXPECT_EQ(Form1->Width(), window->width());
    EXPECT_EQ(Form1->Height(), window->height());
}

TEST_F(MainWindowTest, AWavDroppedOnFourieIsConvertedWithAClickOnConvert)
{
    QTemporaryDir dir;
    DropSweepOnFourie(dir);
    ASSERT_TRUE(WidgetOf(Form1->RenderBtn)->isEnabled()) << "the drop did not load the sound";

    QTest::mouseClick(WidgetOf(Form1->RenderBtn), Qt::LeftButton);

    auto* picture = dynamic_cast<PictureSignal*>(Form1->ResultSignal.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(Form1->ResImage.Picture().Empty());
    // The preview shows a spectrogram: many grey levels, not the empty grey box with its cross.
    QImage shown = WidgetOf(Form1->ResImage)->grab().toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < shown.height(); y += 3)
        for (int x = 0; x < shown.width(); x += 3)
            colours.insert(shown.pixel(x, y));
    EXPECT_GT(colours.size(), 10u);
    EXPECT_TRUE(WidgetOf(Form1->SaveBtn)->isEnabled());
    EXPECT_FALSE(WidgetOf(Form1->PlayBtn)->isEnabled());
    EXPECT_TRUE(platform.Exceptions.empty()) << platform.Exceptions.front().Text;
}

// The wheel reaches the preview's zoom through Qt, and a playhead is painted over the picture.
TEST_F(MainWindowTest, TheWheelZoomsAPreviewAndItsPlayheadIsPaintedOverIt)
{
    QTemporaryDir dir;
    DropSweepOnFourie(dir);
    QTest::mouseClick(WidgetOf(Form1->RenderBtn), Qt::LeftButton);
    ASSERT_NE(Form1->ResultSignal, nullptr);
    QWidget* preview = WidgetOf(Form1->ResImage);
    const QImage before = preview->grab().toImage();
    const QPoint at(preview->width() / 3, preview->height() / 2);
    QWheelEvent wheel(at, preview->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(preview, &wheel);
    EXPECT_FALSE(Form1->ResultSignal->View().Whole());
    EXPECT_NE(preview->grab().toImage(), before);

    Form1->ResImage.SetMarks(TImageMarks{40, 0, 0});
    EXPECT_EQ(QColor(preview->grab().toImage().pixel(40, 10)), QColor(220, 0, 0));
}

// A long file name is cut in its middle, so that the result's line stays in
// sight under the source's and the step Undo would undo under both; the
// tooltip has the lines whole.
TEST_F(MainWindowTest, TheStatusLineCutsALongNameInItsMiddleAndKeepsItsLines)
{
    QTemporaryDir dir;
    const std::string name =
        "a_recording_with_a_name_far_too_long_for_the_status_line_" + std::string(120, 'x') + ".wav";
    WriteSweep(dir.filePath(QString::fromStdString(name)).toStdString(), 11025, 11025);
    ClickTab("Fourie");
    Drop(dir.filePath(QString::fromStdString(name)).toStdString());
    QTest::mouseClick(WidgetOf(Form1->RenderBtn), Qt::LeftButton);

    auto* label = static_cast<QLabel*>(WidgetOf(Form1->StatusLine));
    const QStringList lines = label->text().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("Source: a_recording")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QChar(0x2026))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("Hz, mono")) << "the end of the line stays";
    EXPECT_TRUE(lines[1].startsWith("Result: [Result]")) << lines[1].toStdString();
    EXPECT_EQ(lines[2].toStdString(), "Undo: Convert (Fourie)");
    const QFontMetrics metrics(label->font());
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width());
    EXPECT_GE(label->height(), 3 * metrics.height()) << "every line in sight";
    EXPECT_NE(label->toolTip().toStdString().find(name), std::string::npos);

    // A wider window shows more of the name.
    const int shown = lines[0].size();
    window->resize(window->width() + 200, window->height());
    QCoreApplication::processEvents();
    EXPECT_GT(label->text().split('\n')[0].size(), shown);
}

// Pixel for pixel the bitmap view opens where a spectrogram's content is:
// at the bottom left, the low frequencies from the start.
TEST_F(MainWindowTest, TheBitmapViewAtActualSizeOpensAtTheBottomLeft)
{
    QTemporaryDir dir;
    const QString bmp = dir.filePath("tall.bmp");
    QImage tall(3000, 2000, QImage::Format_RGB32);
    tall.fill(Qt::black);
    ASSERT_TRUE(tall.save(bmp, "BMP"));
    ClickTab("Inverse Fourie");
    Drop(bmp.toStdString());
    ImageForm->ActualSizeCheckBox.SetChecked(true);

    int vertical = -1, verticalMax = -1, horizontal = -1;
    QTimer::singleShot(0, [&] {
        TFormWindow& view = platform.WindowOf(*ImageForm);
        auto* box = static_cast<QScrollArea*>(view.MirrorOf(&ImageForm->ImageBox)->Widget());
        QCoreApplication::processEvents();
        vertical = box->verticalScrollBar()->value();
        verticalMax = box->verticalScrollBar()->maximum();
        horizontal = box->horizontalScrollBar()->value();
        QTest::mouseClick(view.MirrorOf(&ImageForm->EscButton)->Widget(), Qt::LeftButton);
    });
    QTest::mouseDClick(WidgetOf(Form1->SrcImage), Qt::LeftButton);
    EXPECT_GT(verticalMax, 0);
    EXPECT_EQ(vertical, verticalMax);
    EXPECT_EQ(horizontal, 0);
    ImageForm->ActualSizeCheckBox.SetChecked(false);
}

TEST_F(MainWindowTest, DoubleClicksOnThePreviewsOpenTheBitmapAndTheSpectrumViews)
{
    QTemporaryDir dir;
    DropSweepOnFourie(dir);
    QTest::mouseClick(WidgetOf(Form1->RenderBtn), Qt::LeftButton);
    ASSERT_NE(dynamic_cast<PictureSignal*>(Form1->ResultSignal.get()), nullptr);

    bool shown = false;
    std::string readout;
    QTimer::singleShot(0, [&] {
        TFormWindow& view = platform.WindowOf(*ImageForm);
        shown = view.isVisible();
        QWidget* image = view.MirrorOf(&ImageForm->Image1)->Widget();
        QTest::mouseMove(image, QPoint(image->width() / 2, image->height() / 2));
        readout = ImageForm->Label1.Caption();
        QTest::mouseClick(view.MirrorOf(&ImageForm->EscButton)->Widget(), Qt::LeftButton);
    });
    QTest::mouseDClick(WidgetOf(Form1->ResImage), Qt::LeftButton);

    EXPECT_TRUE(shown);
    PictureSignal& picture = *dynamic_cast<PictureSignal*>(Form1->ResultSignal.get());
    EXPECT_EQ(readout.rfind(std::to_string(picture.GetBitmap()->Width()) + " X ", 0), 0u) << readout;
    EXPECT_NE(readout.find(" sec "), std::string::npos) << readout;
    EXPECT_FALSE(platform.WindowOf(*ImageForm).isVisible());

    shown = false;
    // The analysis polls the queue for Esc: act once it is done and the window waits for the user.
    std::function<void()> act = [&] {
        if (SpectrumForm->Label1.Caption().empty()) {
            QTimer::singleShot(10, act);
            return;
        }
        TFormWindow& view = platform.WindowOf(*SpectrumForm);
        shown = view.isVisible();
        QWidget* image = view.MirrorOf(&SpectrumForm->Image1)->Widget();
        QTest::mouseMove(image, QPoint(image->width() / 4, image->height() / 2));
        readout = SpectrumForm->Label1.Caption();
        QTest::mouseClick(view.MirrorOf(&SpectrumForm->EscButton)->Widget(), Qt::LeftButton);
    };
    QTimer::singleShot(0, act);
    QTest::mouseDClick(WidgetOf(Form1->SrcImage), Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_EQ(readout.rfind("[", 0), 0u) << readout;
    EXPECT_NE(readout.find(" Hz "), std::string::npos) << readout;
    EXPECT_FALSE(platform.WindowOf(*SpectrumForm).isVisible());
    EXPECT_TRUE(platform.Exceptions.empty()) << platform.Exceptions.front().Text;
}

TEST_F(MainWindowTest, TheBatchDialogConvertsTwoAddedFilesAfterTwoSelectedOnesAreRemoved)
{
    QTemporaryDir dir;
    std::vector<std::string> files;
    for (const char* name : {"one.wav", "dropped.wav", "two.wav", "unwanted.wav"}) {
        files.push_back(dir.filePath(name).toStdString());
        WriteSweep(files.back(), 11025, 11025);
    }
    ClickTab("Fourie");
    platform.NextFiles = files;
    // Inside the dialog's modal loop: Add, a click and a Ctrl+click on two files, Remove, Run.
    QTimer::singleShot(0, [this] {
        TFormWindow& dialog = platform.WindowOf(*BatchForm);
        QTest::mouseClick(dialog.MirrorOf(&BatchForm->AddBtn)->Widget(), Qt::LeftButton);
        auto* list = static_cast<QListWidget*>(dialog.MirrorOf(&BatchForm->FilesListBox)->Widget());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(1)).center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(3)).center());
        EXPECT_EQ(BatchForm->FilesListBox.SelCount(), 2);
        QTest::mouseClick(dialog.MirrorOf(&BatchForm->RemoveBtn)->Widget(), Qt::LeftButton);
        EXPECT_EQ(list->count(), 2);
        QTest::mouseClick(dialog.MirrorOf(&BatchForm->OkBtn)->Widget(), Qt::LeftButton);
    });
    QTest::mouseClick(WidgetOf(Form1->BatchBtn), Qt::LeftButton);

    EXPECT_FALSE(QImage(dir.filePath("one.bmp")).isNull());
    EXPECT_FALSE(QImage(dir.filePath("two.bmp")).isNull());
    EXPECT_FALSE(QFile::exists(dir.filePath("dropped.bmp")));
    EXPECT_FALSE(QFile::exists(dir.filePath("unwanted.bmp")));
    EXPECT_FALSE(platform.WindowOf(*BatchForm).isVisible());
    ASSERT_FALSE(platform.Messages.empty());
    EXPECT_EQ(platform.Messages.back().Text, "Batch processing: 2 done, 0 failed, 0 skipped.");
    EXPECT_TRUE(platform.Exceptions.empty()) << platform.Exceptions.front().Text;
}

TEST_F(MainWindowTest, APictureEditedByAnotherProgramComesBackThroughTheRealTimer)
{
    QTemporaryDir dir;
    const std::string edited = dir.filePath("edited.bmp").toStdString();
    QImage picture(9, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.save(QString::fromStdString(edited), "BMP");
    const std::string editor = dir.filePath("editor").toStdString();
    std::ofstream(editor) << "#!/bin/sh\ncp '" << edited << "' \"$1\"\n";
    std::filesystem::permissions(editor, std::filesystem::perms::owner_all);
    TSettings imageApps("Image Applications", dir.filePath("tonalux.ini").toStdString());
    imageApps.WriteString("1", editor);
    TExtAppForm dialogWithList(&imageApps, nullptr);
    TExtAppForm* const started = ExtAppForm;
    ExtAppForm = &dialogWithList;

    DropSweepOnFourie(dir);
    QTest::mouseClick(WidgetOf(Form1->RenderBtn), Qt::LeftButton);
    // Inside the dialog's modal loop: Execute; the dialog's timer does the rest.
    QTimer::singleShot(0, [this] {
        TFormWindow& dialog = platform.WindowOf(*ExtAppForm);
        QTest::mouseClick(dialog.MirrorOf(&ExtAppForm->ExecBitBtn)->Widget(), Qt::LeftButton);
    });
    // Should the file never come back, the dialog is closed and the program ended.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [&] {
        platform.Answer = 6;
        dialogWithList.Close();
    });
    safety.start(20000);
    QTest::mouseClick(WidgetOf(Form1->FourieExtAppBitBtn), Qt::LeftButton);

    EXPECT_FALSE(platform.WindowOf(*ExtAppForm).isVisible());
    EXPECT_EQ(Form1->ActiveCaption(), "Inverse Fourie");
    auto* source = dynamic_cast<PictureSignal*>(Form1->SourceSignal.get());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetWidth(), 9);
    EXPECT_EQ(source->GetHeight(), 20);
    EXPECT_TRUE(platform.Messages.empty()) << platform.Messages.front().Text;
    EXPECT_TRUE(platform.Exceptions.empty()) << platform.Exceptions.front().Text;
    ExtAppForm = started;
}

TEST_F(MainWindowTest, EscDuringAConversionStopsItAndOtherInputIsSwallowed)
{
    QTemporaryDir dir;
    DropSweepOnFourie(dir);
    // Waiting in the queue while Convert runs: a click on Exit, then Esc.
    QWidget* exit = WidgetOf(Form1->ExitBtn);
    QPointF at(exit->width() / 2.0, exit->height() / 2.0);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(exit,
                                    new QMouseEvent(type, at, exit->mapToGlobal(at), Qt::LeftButton,
                                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                    Qt::NoModifier));
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));

    QTest::mouseClick(WidgetOf(Form1->RenderBtn), Qt::LeftButton);
    QCoreApplication::processEvents();

    // The analysis stops after its first block and keeps what it has.
    auto* picture = dynamic_cast<PictureSignal*>(Form1->ResultSignal.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWidth(), 1);
    EXPECT_TRUE(platform.Messages.empty()) << "the click on Exit reached the window";
    EXPECT_TRUE(window->isVisible());
}

} // namespace

// A click on Stop beside the progress bar goes through while the conversion
// runs, and stops it as Esc does; a click on Exit meanwhile does not.
TEST_F(MainWindowTest, StopBesideTheProgressBarStopsARunningConversion)
{
    QTemporaryDir dir;
    DropSweepOnFourie(dir);
    EXPECT_FALSE(WidgetOf(Form1->StopBtn)->isEnabled());
    // Waiting in the queue while Convert runs: a click on Exit, then one on Stop.
    for (TControl* control : {static_cast<TControl*>(&Form1->ExitBtn), static_cast<TControl*>(&Form1->StopBtn)}) {
        QWidget* button = WidgetOf(*control);
        QPointF at(button->width() / 2.0, button->height() / 2.0);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                button,
                new QMouseEvent(type, at, button->mapToGlobal(at), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    }

    QTest::mouseClick(WidgetOf(Form1->RenderBtn), Qt::LeftButton);
    QCoreApplication::processEvents();

    auto* picture = dynamic_cast<PictureSignal*>(Form1->ResultSignal.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWidth(), 1);
    EXPECT_TRUE(platform.Messages.empty()) << "the click on Exit reached the window";
    EXPECT_FALSE(WidgetOf(Form1->StopBtn)->isEnabled());
    const QString status = static_cast<QLabel*>(WidgetOf(Form1->StatusLine))->text();
    EXPECT_TRUE(status.contains("Stopped after")) << status.toStdString();
}
