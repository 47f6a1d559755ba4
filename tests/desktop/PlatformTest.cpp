/*
 * Runs the toolkit's calls for polling, timers, modal loops, dialogs and the clipboard against a
 * real Qt platform and checks what Qt shows or returns. The fixture installs the platform and
 * builds a small form on it. Input is posted to Qt's queue, so a test decides whether a poll or
 * the event loop takes it. Calls that block in a loop of their own are answered by a zero-delay
 * timer set beforehand, which fires once that loop runs.
 */
#include "QtTestSupport.h"
#include "SmallForm.h"
#include "desktop/FormWindow.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"
#include "toolkit/Clipboard.h"
#include "toolkit/Dialogs.h"
#include "toolkit/ModalResult.h"
#include "toolkit/RangeControls.h"
#include "toolkit/Timer.h"
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class PlatformTest : public testing::Test {
protected:
    // Runs before the first fixture is constructed, since Qt allows no widget without a
    // QApplication.
    static void SetUpTestSuite() { EnsureQtApplication(); }
    QWidget* WidgetOf(TControl& control) { return platform.WindowOf(form).MirrorOf(&control)->Widget(); }
    // Declared before form, so it is installed when the form is built and is destroyed after it.
    TRecordingQtPlatform platform;
    TSmallForm form;
};

// Queues a left click on the widget's centre and returns before it is handled. postEvent takes
// ownership of the events, so they must come from new. The release carries NoButton as its button
// state because nothing is held down any more.
void PostClick(QWidget* widget)
{
    QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QPointF global = widget->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(widget,
                                    new QMouseEvent(type, at, global, Qt::LeftButton,
                                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                    Qt::NoModifier));
}

void PostKey(QWidget* widget, int key, const QString& text)
{
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

TEST_F(PlatformTest, TheEscPollSwallowsInputAndNoticesEsc)
{
    form.Show();
    int clicks = 0;
    form.Button.OnClick = [&](TObject*) { ++clicks; };
    PostClick(WidgetOf(form.Button));
    PostKey(WidgetOf(form.Edit), Qt::Key_A, "a");
    // The click and the letter are waiting, but neither is Esc, so the poll answers false and
    // still removes them.
    EXPECT_FALSE(Application->PollEscape());

    PostKey(WidgetOf(form.Edit), Qt::Key_Escape, QString());
    EXPECT_TRUE(Application->PollEscape());
    // An Esc is reported once; the poll that saw it has used it up.
    EXPECT_FALSE(Application->PollEscape());

    // Anything the polls had left in the queue would reach the button or the edit here.
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(form.Edit.Text(), "");
    // Once the poll is over, input reaches the controls again.
    PostClick(WidgetOf(form.Button));
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PlatformTest, PostedCallsWaitWhileAConversionPolls)
{
    std::vector<int> order;
    platform.Post([&] { order.push_back(1); });
    // The poll must leave the first call queued. Both then run in the order they were posted, once
    // qWait lets the event loop turn.
    Application->PollEscape();
    EXPECT_TRUE(order.empty());
    platform.Post([&] { order.push_back(2); });
    QTest::qWait(20);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(PlatformTest, AConversionShowsTheWaitCursorUntilItsHandlerReturns)
{
    Application->PollEscape();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt keeps override cursors on a stack. The null after the events are processed shows that a
    // second poll leaves no extra cursor behind.
    Application->PollEscape();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PlatformTest, ProgressDrawnDuringAConversionReachesTheBar)
{
    TProgressBar bar;
    bar.SetParent(&form.Panel);
    form.Show();
    bar.SetMax(200000);
    bar.SetPosition(100000);
    Application->PollEscape();
    auto* progress = dynamic_cast<QProgressBar*>(WidgetOf(bar));
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->maximum(), 65535);
    // The range is scaled to a maximum of 65535: 100000 * 65535 / 200000 is 32767.5, and the half
    // is cut off.
    EXPECT_EQ(progress->value(), 32767);
    EXPECT_FALSE(progress->isTextVisible());

    // The figures of a long run are its caption, shown as they are.
    bar.SetCaption("50 %, 12 s left");
    Application->PollEscape();
    EXPECT_TRUE(progress->isTextVisible());
    EXPECT_EQ(progress->text().toStdString(), "50 %, 12 s left");
    bar.SetCaption("");
    EXPECT_FALSE(progress->isTextVisible());
}

TEST_F(PlatformTest, ShowModalRunsUntilTheFormCloses)
{
    // Set before ShowModal, which doesn't return until the form has a result.
    QTimer::singleShot(0, [&] { form.SetModalResult(mrOk); });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_FALSE(platform.WindowOf(form).isVisible());
}

TEST_F(PlatformTest, TimersFireThroughTheEventLoop)
{
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    timer.SetInterval(5);
    // Waiting for two ticks shows that the timer repeats. qWaitFor runs the event loop and gives
    // up after two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2000));
    timer.SetEnabled(false);
    int stopped = ticks;
    // Six intervals of 5 ms, time enough for a timer still running to tick again.
    QTest::qWait(30);
    EXPECT_EQ(ticks, stopped);
}

TEST_F(PlatformTest, TheMainLoopEndsWhenTheMainFormCloses)
{
    form.Show();
    QTimer::singleShot(0, [&] { form.Close(); });
    platform.RunMainLoop(form);
    EXPECT_FALSE(platform.WindowOf(form).isVisible());
}

TEST_F(PlatformTest, AMessageBoxAnswersWithTheButtonPressed)
{
    QString title;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        box->button(QMessageBox::Yes)->click();
    });
    // The qualified name bypasses the recording override, which would answer without showing a
    // box.
    int answer = platform.TQtPlatform::MessageBox("Are you sure?", "Warning", MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(answer, IDYES);
    EXPECT_EQ(title, "Warning");
}

TEST_F(PlatformTest, AFileDialogShowsTheFilterAndReturnsTheChosenFile)
{
    QTemporaryDir dir;
    QString wav = dir.filePath("Loud.WAV");
    // Creates an empty file, since the dialog is told that the file must exist.
    QFile(wav).open(QIODevice::WriteOnly);
    TOpenDialog dialog;
    dialog.Title = "Sound source";
    dialog.Filter = "Sound files|*.wav;*.mp3";
    dialog.DefaultExt = "wav";
    dialog.InitialDir = FromQt(dir.path());
    dialog.Options = ofFileMustExist;
    QStringList filters;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* qt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(qt, nullptr);
        filters = qt->nameFilters();
        title = qt->windowTitle();
        qt->selectFile(wav);
        // accept is protected in QFileDialog, so it is invoked by name as a slot.
        QMetaObject::invokeMethod(qt, "accept");
    });
    // NextFiles is empty, so the recording platform passes the call on to the real dialog.
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, FromQt(wav));
    EXPECT_EQ(title, "Sound source");
    // Each pattern is given in both cases, so that Loud.WAV matches where file names are
    // case-sensitive.
    EXPECT_EQ(filters, QStringList{"Sound files (*.wav *.WAV *.mp3 *.MP3)"});
}

TEST_F(PlatformTest, TheClipboardHoldsABitmap)
{
    // Width and height differ, so a mix-up of the two would show in the pasted copy.
    TBitmap bitmap(7, 3);
    bitmap.Canvas()->SetPixel(2, 1, clRed);
    Clipboard()->Assign(bitmap);
    ASSERT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
    TBitmap pasted;
    ASSERT_TRUE(Clipboard()->GetBitmap(pasted));
    EXPECT_EQ(pasted.Width(), 7);
    EXPECT_EQ(pasted.Height(), 3);
    EXPECT_EQ(pasted.Canvas()->Pixels(2, 1), clRed);
}

} // namespace
