// The main window's menu bar in Qt: menus filled from the actions as they
// open, with their keys shown, entries that run the buttons' actions, and the
// keys themselves.
#include "MainWindowFixture.h"
#include "support/WavWriter.h"
#include "desktop/FormWindow.h"
#include "signals/PictureSignal.h"
#include "ui/Startup.h"
#include "ui/tlmain.h"
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Entries are looked up in an opened menu, so a test goes through Open before EntryOf and opens
// the menu again to see a changed state.
class MenuBarTest : public TMainWindowFixture<> {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        bar = window->findChild<QMenuBar*>();
    }

    // The menu captioned title, opened as the user opens it, and closed again.
    QMenu* Open(const QString& title)
    {
        for (QAction* action : bar->actions())
            if (action->text() == title) {
                // popup returns at once, where exec would wait for the user. The menu is still
                // showing when Open returns, so the tests hide it themselves.
                action->menu()->popup(QPoint(0, 0));
                QCoreApplication::processEvents();
                return action->menu();
            }
        // ASSERT macros need a function that returns void, so the failure is recorded here and
        // null returned.
        ADD_FAILURE() << "no menu " << title.toStdString();
        return nullptr;
    }
    // The whole text must match, with the & of the mnemonic and the key after the tab, so finding
    // an entry also checks the key it shows.
    QAction* EntryOf(QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }
    std::string Sweep()
    {
        std::vector<std::int16_t> samples(11025);
        // The phase step grows from 0.05 to about 0.27 radians a sample, a tone rising from
        // roughly 88 to 475 Hz over one second. The peak of 20000 stays within 16 bits.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(20000 * std::sin(i * (0.05 + i * 1e-5)));
        const std::string path = dir.filePath("sweep.wav").toStdString();
        WriteWav16(path, samples, 11025, 1);
        return path;
    }

    QTemporaryDir dir;
    QMenuBar* bar = nullptr;
};

TEST_F(MenuBarTest, TheMenusShowTheActionsWithTheirKeysAndStates)
{
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (QAction* action : bar->actions())
        titles << action->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Conversion", "&View", "&Play", "&Help"}));
    // The controls start below the bar.
    EXPECT_GE(WidgetOf(Form1->Panel1)->y(), bar->height());

    QMenu* file = Open("&File");
    EXPECT_TRUE(EntryOf(file, "&Open...\tCtrl+O")->isEnabled());
    EXPECT_FALSE(EntryOf(file, "&Save...\tCtrl+S")->isEnabled());
    EXPECT_FALSE(EntryOf(file, "Save &As...\tCtrl+Shift+S")->isEnabled());
    EXPECT_FALSE(EntryOf(file, "Open &Recent")->isEnabled());
    file->hide();

    // Once a sound is converted, the menus say so the next time they open.
    Form1->PageControl1.Select(&Form1->Sheet("Fourie"));
    Form1->DropFiles({Sweep()});
    QMenu* conversion = Open("&Conversion");
    QAction* convert = EntryOf(conversion, "&Convert\tCtrl+Return");
    // trigger does nothing on a disabled action, so the test stops here if the entry is still
    // grey.
    ASSERT_TRUE(convert->isEnabled());
    EXPECT_FALSE(EntryOf(conversion, "&Stop\tEsc")->isEnabled());
    convert->trigger();
    conversion->hide();
    auto* picture = dynamic_cast<PictureSignal*>(Form1->ResultSignal.get());
    // The cast gives null both for no result and for a result of another kind, so this one check
    // covers both.
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->GetWidth(), 1);
    file = Open("&File");
    EXPECT_TRUE(EntryOf(file, "&Save...\tCtrl+S")->isEnabled());
    QMenu* recent = EntryOf(file, "Open &Recent")->menu();
    ASSERT_NE(recent, nullptr);
    // The submenu is opened in its own right before its entries are counted. One dropped file
    // makes one entry, numbered &1.
    recent->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_EQ(recent->actions()[0]->text().toStdString(), "&1 " + dir.filePath("sweep.wav").toStdString());
    recent->hide();
    file->hide();
    // The streamed text is evaluated only when the expectation fails, and then front() has an
    // element to return.
    EXPECT_TRUE(platform.Exceptions.empty()) << platform.Exceptions.front().Text;
}

TEST_F(MenuBarTest, TheKeysRunTheActionsFromAnywhereInTheWindow)
{
    window->activateWindow();
    // Qt delivers window shortcuts only in the active window, so the keys below would do nothing
    // before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Form1->PageControl1.Select(&Form1->Sheet("Fourie"));
    // The recording platform answers the file dialog from this list, so Ctrl+O doesn't block in a
    // modal dialog. One dialog uses the list up, which is why it is filled again before Save As.
    platform.NextFiles = {Sweep()};
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    ASSERT_NE(Form1->SourceSignal, nullptr);
    EXPECT_EQ(Form1->SourceName, "sweep.wav");
    QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier);
    auto* picture = dynamic_cast<PictureSignal*>(Form1->ResultSignal.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->GetWidth(), 1);
    // Save As asks with the source's name turned into the result's.
    platform.NextFiles = {dir.filePath("saved.bmp").toStdString()};
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // QImage is null for a missing file as well as for one it can't decode.
    EXPECT_FALSE(QImage(dir.filePath("saved.bmp")).isNull());
    // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with Shift.
    QTest::keyClick(window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Form1->ActiveCaption(), Tabs().back().Caption) << "back from the first tab to the last";
    EXPECT_TRUE(platform.Exceptions.empty()) << platform.Exceptions.front().Text;
}

} // namespace
