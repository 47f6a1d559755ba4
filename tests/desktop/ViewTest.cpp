/*
 * Checks both directions between the toolkit's controls and the Qt widgets that mirror them. Input
 * sent to a widget must change the control and fire its handler, and a change made to the control
 * must show in the widget. The fixture shows the form first and then takes its window, through
 * which each test finds a control's widget. Layout, handler exceptions, closing, file drops and
 * the default button are tested on the same form.
 */
#include "QtTestSupport.h"
#include "SmallForm.h"
#include "core/Errors.h"
#include "desktop/FormWindow.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include "desktop/TabRows.h"
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class ViewTest : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsureQtApplication(); }
    void SetUp() override
    {
        form.Show();
        window = &platform.WindowOf(form);
    }
    // Gives null when the mirror's widget isn't a W, so the type asked for must fit the control.
    template <class W> W* WidgetOf(TControl& control) { return dynamic_cast<W*>(window->MirrorOf(&control)->Widget()); }
    // The platform comes before the form, so it is installed while the form is built and outlives
    // it.
    TRecordingQtPlatform platform;
    TSmallForm form;
    TFormWindow* window = nullptr;
};

TEST_F(ViewTest, UserActionsGoThroughTheControlsAndFireTheirHandlers)
{
    int clicks = 0, checks = 0, changes = 0, selections = 0;
    // The comparison adds 1 only when the sender is the button itself, so the count also checks
    // the sender.
    form.Button.OnClick = [&](TObject* sender) { clicks += sender == &form.Button; };
    form.Check.OnClick = [&](TObject*) { ++checks; };
    form.Edit.OnChange = [&](TObject*) { ++changes; };
    form.Combo.OnChange = [&](TObject*) { ++selections; };

    QTest::mouseClick(WidgetOf<QPushButton>(form.Button), Qt::LeftButton);
    QTest::mouseClick(WidgetOf<QCheckBox>(form.Check), Qt::LeftButton);
    QTest::keyClicks(WidgetOf<QLineEdit>(form.Edit), "0.5");
    QComboBox* combo = WidgetOf<QComboBox>(form.Combo);
    combo->setCurrentIndex(2);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits it.
    // The single selection counted below shows that the two steps together fire OnChange once.
    emit combo->activated(2);

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(form.Check.Checked());
    EXPECT_EQ(form.Edit.Text(), "0.5");
    EXPECT_EQ(changes, 3); // one per key
    EXPECT_EQ(form.Combo.ItemIndex(), 2);
    EXPECT_EQ(form.Combo.Text(), "256");
    EXPECT_EQ(selections, 1);
}

TEST_F(ViewTest, ChangesFromCodeReachTheWidgets)
{
    form.Edit.SetText("44100");
    form.Button.SetEnabled(false);
    form.Check.SetChecked(true);
    form.Combo.SetItemIndex(1);
    // A single & marks the access key and isn't shown, while && stands for one literal &, hence
    // "Rate & size".
    form.Label.SetCaption("&Rate && size");
    form.Pages.SetActivePage(&form.Two);

    EXPECT_EQ(WidgetOf<QLineEdit>(form.Edit)->text(), "44100");
    EXPECT_FALSE(WidgetOf<QPushButton>(form.Button)->isEnabled());
    EXPECT_TRUE(WidgetOf<QCheckBox>(form.Check)->isChecked());
    EXPECT_EQ(WidgetOf<QComboBox>(form.Combo)->currentText(), "128");
    EXPECT_EQ(WidgetOf<QLabel>(form.Label)->text(), "Rate & size");
    EXPECT_TRUE(window->MirrorOf(&form.Two)->Widget()->isVisible());
    EXPECT_FALSE(window->MirrorOf(&form.One)->Widget()->isVisible());
    EXPECT_EQ(static_cast<TTabRows*>(window->findChild<QWidget*>(TTabRows::ObjectName))->currentIndex(), 1);

    // Pages whose tabs are all hidden still show the active page, without a tab bar.
    form.One.SetTabVisible(false);
    form.Two.SetTabVisible(false);
    EXPECT_FALSE(window->findChild<QWidget*>(TTabRows::ObjectName)->isVisible());
    EXPECT_TRUE(window->MirrorOf(&form.Two)->Widget()->isVisible());

    form.Check.SetVisible(false);
    EXPECT_FALSE(WidgetOf<QCheckBox>(form.Check)->isVisible());
}

TEST_F(ViewTest, RowsKeepALabelBesideItsFieldAndNothingOverlaps)
{
    QRect label = WidgetOf<QLabel>(form.Label)->geometry();
    QRect edit = WidgetOf<QLineEdit>(form.Edit)->geometry();
    EXPECT_LT(label.right(), edit.left());
    // Centres are compared because the two heights may differ; two pixels are allowed for
    // rounding.
    EXPECT_LE(std::abs(label.center().y() - edit.center().y()), 2);

    // rect() starts at 0, 0 like the coordinates in which the children's geometry is given, so the
    // two can be compared directly.
    QRect panel = window->MirrorOf(&form.Panel)->Widget()->rect();
    std::vector<QRect> placed;
    for (TControl* child : form.Panel.Controls())
        placed.push_back(window->MirrorOf(child)->Widget()->geometry());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(panel.contains(placed[i])) << form.Panel.Controls()[i]->ClassName();
        // Starting at i + 1 tests each pair once and never a control against itself; the six
        // controls of the panel make 15 pairs.
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed[i].intersects(placed[j])) << i << " " << j;
    }
    // The model learns where its controls are.
    EXPECT_EQ(form.Edit.Width(), edit.width());
    EXPECT_EQ(form.Edit.Left(), edit.left());
}

TEST_F(ViewTest, AnExceptionFromAHandlerIsShownAndTheProgramGoesOn)
{
    int clicks = 0;
    form.Button.OnClick = [&](TObject*) {
        ++clicks;
        // Qt doesn't support exceptions passing through its event handling, so this one has to be
        // caught before it gets back there and handed to ShowException.
        throw Exception("'x' is not a valid integer value");
    };
    QTest::mouseClick(WidgetOf<QPushButton>(form.Button), Qt::LeftButton);
    // The second click shows that the first exception left the button and its handler working.
    QTest::mouseClick(WidgetOf<QPushButton>(form.Button), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(platform.Exceptions.size(), 2u);
    EXPECT_EQ(platform.Exceptions[0].Text, "'x' is not a valid integer value");
}

TEST_F(ViewTest, TheCloseBoxAsksTheForm)
{
    bool allow = false;
    int asked = 0;
    // The handler answers through canClose. It captures allow by reference, so the second close
    // sees the new value.
    form.OnCloseQuery = [&](TObject*, bool& canClose) {
        ++asked;
        canClose = allow;
    };
    window->close();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window->isVisible());
    allow = true;
    window->close();
    EXPECT_FALSE(window->isVisible());
    // The form's own state must follow the window that Qt closed.
    EXPECT_FALSE(form.Visible());
}

TEST_F(ViewTest, FilesDroppedFromAFileManagerReachTheForm)
{
    std::vector<std::string> dropped;
    form.OnDropFiles = [&](TObject*, const std::vector<std::string>& files) { dropped = files; };
    form.SetAcceptFiles(true);
    EXPECT_TRUE(window->acceptDrops());

    QMimeData data;
    // Only local files are passed on, as plain paths: the space in the name is kept and the web
    // address is left out.
    data.setUrls({QUrl::fromLocalFile("/tmp/a b.wav"), QUrl("https://example.org/c.wav")});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once and doesn't take ownership, so the events and their data can live
    // on the stack. The enter event goes first, as in a real drag.
    QCoreApplication::sendEvent(window, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    EXPECT_EQ(dropped, std::vector<std::string>{"/tmp/a b.wav"});
}

TEST_F(ViewTest, EnterPressesTheDefaultButton)
{
    int clicks = 0;
    form.Button.OnClick = [&](TObject*) { ++clicks; };
    form.Button.SetDefault(true);
    // The key goes to the window, not to the button, so the window has to find the default button.
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

} // namespace
