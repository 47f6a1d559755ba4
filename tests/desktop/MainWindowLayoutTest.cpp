// The main window's room, offscreen: at its first-start size on a common
// screen and at the smallest size it allows, every tab shows all its controls
// whole, without a scroll bar, and the previews take what the controls leave.
#include "MainWindowFixture.h"
#include "desktop/FormWindow.h"
#include "ui/FirstStartBounds.h"
#include "ui/Startup.h"
#include "ui/tlmain.h"
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

class MainWindowLayoutTest : public TMainWindowFixture<testing::TestWithParam<QSize>> {
protected:
    // What of control and the controls below it is cut: sticking out of its
    // parent, smaller than its content needs, or on a page that scrolls.
    void FindClipped(const TControl& control, std::vector<std::string>& faults)
    {
        if (!control.Visible())
            return;
        QWidget* widget = WidgetOf(control);
        const std::string name = control.Name().empty() ? control.ClassName() : control.Name();
        // The profile's hundred points scroll inside their table by nature.
        auto* scroll = qobject_cast<QAbstractScrollArea*>(widget);
        if (scroll && scroll->verticalScrollBar()->isVisible() && &control != &Form1->FiltProfileGrid)
            faults.push_back(name + " scrolls");
        if (widget->parentWidget() && !widget->parentWidget()->rect().contains(widget->geometry()))
            faults.push_back(name + " sticks out");
        // A button's caption with a little room each side; any other field as its style needs.
        QSize needed = widget->minimumSizeHint();
        if (auto* button = qobject_cast<QPushButton*>(widget))
            needed.setWidth(button->fontMetrics().horizontalAdvance(button->text().remove('&')) + 8);
        const bool textual = qobject_cast<QPushButton*>(widget) || qobject_cast<QCheckBox*>(widget) ||
            qobject_cast<QComboBox*>(widget) || qobject_cast<QLineEdit*>(widget) ||
            qobject_cast<QAbstractSpinBox*>(widget);
        if (textual && (widget->width() < needed.width() || widget->height() < needed.height()))
            faults.push_back(name + " is cut");
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty() && !label->wordWrap() &&
            label->width() < label->fontMetrics().horizontalAdvance(label->text()))
            faults.push_back(name + " is cut");
        for (const TControl* child : control.Controls())
            FindClipped(*child, faults);
    }
};

TEST_P(MainWindowLayoutTest, EveryTabShowsAllItsControlsWhole)
{
    window->resize(GetParam());
    QCoreApplication::processEvents();
    ASSERT_EQ(window->size(), GetParam());
    for (int i = 0; i < Form1->PageControl1.PageCount(); ++i) {
        TTabSheet* page = Form1->PageControl1.Pages(i);
        Form1->PageControl1.Select(page);
        QCoreApplication::processEvents();
        std::vector<std::string> faults;
        FindClipped(*page, faults);
        FindClipped(Form1->Panel3, faults);
        EXPECT_EQ(faults, std::vector<std::string>{})
            << page->Caption() << " at " << GetParam().width() << " x " << GetParam().height();
    }
    // The previews have the rest: wider than the controls' side, and half the height each.
    EXPECT_GT(WidgetOf(Form1->Panel1)->width(), WidgetOf(Form1->Panel2)->width());
    EXPECT_GT(WidgetOf(Form1->SrcPageControl)->height(), GetParam().height() / 3);
}

const TRect kCommonScreen = Rect(0, 0, 1600, 1000);
const TRect kFirstStart = FirstStartBounds(kCommonScreen, MainMinWidth, MainMinHeight);

INSTANTIATE_TEST_SUITE_P(FirstStartAndSmallest, MainWindowLayoutTest,
                         testing::Values(QSize(kFirstStart.Width(), kFirstStart.Height()),
                                         QSize(MainMinWidth, MainMinHeight)));

TEST(MainWindowRoomTest, TheFirstStartTakesThreeQuartersOfTheScreenWithinItsLimits)
{
    // A window of at least 800 x 680.
    struct Case {
        TRect screen;
        TRect bounds;
    };
    const TRect none;
    for (const Case& c : {// Three quarters, centred in the free area (here below a panel).
                          Case{Rect(0, 40, 1600, 1040), Rect(200, 165, 1400, 915)},
                          // 1000 x 700 at least, where the screen has it.
                          Case{Rect(0, 0, 1280, 800), Rect(140, 50, 1140, 750)},
                          // A low screen: 1000 wide, and never lower than the smallest height.
                          Case{Rect(0, 0, 1024, 600), Rect(12, 0, 1012, 680)},
                          // No screen known: nothing to go by.
                          Case{none, none}}) {
        const TRect b = FirstStartBounds(c.screen, 800, 680);
        EXPECT_EQ(std::vector<int>({b.Left, b.Top, b.Right, b.Bottom}),
                  std::vector<int>({c.bounds.Left, c.bounds.Top, c.bounds.Right, c.bounds.Bottom}))
            << c.screen.Width() << " x " << c.screen.Height();
    }
}

} // namespace

namespace {

TEST(MainWindowPlaceTest, AKeptPlaceWinsOverTheFirstStart)
{
    EnsureQtApplication();
    QTemporaryDir dir;
    const QString ini = dir.filePath("tonalux.ini");
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Window]\nLeft=40\nTop=30\nWidth=1111\nHeight=777\n");
    file.close();
    TRecordingQtPlatform platform;
    StartProgram(ini.toStdString());
    Form1->Show();
    TFormWindow& window = platform.WindowOf(*Form1);
    EXPECT_EQ(window.size(), QSize(1111, 777));
    EXPECT_EQ(window.pos(), QPoint(40, 30));
    EndProgram();
}

} // namespace
