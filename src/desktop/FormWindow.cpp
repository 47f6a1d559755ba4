/*
 * Builds the top-level window of a form and carries changes both ways between it and the TForm
 * model. The constructor sets the size, then adds the menu bar, the child mirrors and the short
 * cuts before its first Refresh, since Sync searches the mirrors for the control to focus. From
 * then on the Qt event handlers pass the user's actions to the form through Application->Dispatch
 * or UserAction, while Sync copies caption, size and focus from the form to the window.
 */
#include "desktop/FormWindow.h"
#include "desktop/MenuBarMirror.h"
#include "toolkit/Application.h"
#include "toolkit/Buttons.h"
#include "toolkit/Form.h"
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QShowEvent>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultWidth = 400;
constexpr int kDefaultHeight = 300;

// Keeps local files only: a drag holding one file and one web address gives one entry. Null data
// gives an empty list, which both drag handlers take as nothing to accept.
std::vector<std::string> DroppedFiles(const QMimeData* data)
{
    std::vector<std::string> files;
    if (!data)
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files.push_back(FromQt(url.toLocalFile()));
    return files;
}

// The first visible, enabled button of the form for which pick says yes.
TButton* FindButton(TControl& parent, const std::function<bool(const TButton&)>& pick)
{
    // Depth first in Controls() order, so a matching button inside an earlier panel wins over a
    // later sibling of that panel.
    for (TControl* child : parent.Controls()) {
        // This skips the child's whole subtree too: an enabled button on a hidden or disabled
        // panel is not found.
        if (!child->Visible() || !child->Enabled())
            continue;
        auto* button = dynamic_cast<TButton*>(child);
        if (button && pick(*button))
            return button;
        if (TButton* found = FindButton(*child, pick))
            return found;
    }
    return nullptr;
}

// The key sequences Qt reports for a short cut: Shift+Tab comes as Backtab,
// Return from the keypad as Enter, Ctrl++ as Ctrl+= where plus needs Shift.
std::vector<QKeySequence> SequencesOf(const TShortCut& key)
{
    Qt::KeyboardModifiers modifiers;
    if (key.Ctrl)
        modifiers |= Qt::ControlModifier;
    if (key.Shift)
        modifiers |= Qt::ShiftModifier;
    std::vector<Qt::Key> keys;
    switch (key.Key) {
    case VK_TAB:
        keys = {key.Shift ? Qt::Key_Backtab : Qt::Key_Tab};
        break;
    case VK_RETURN:
        keys = {Qt::Key_Return, Qt::Key_Enter};
        break;
    case VK_SPACE:
        keys = {Qt::Key_Space};
        break;
    case VK_F1:
        keys = {Qt::Key_F1};
        break;
    case VK_OEM_PLUS:
        keys = {Qt::Key_Plus, Qt::Key_Equal};
        break;
    case VK_OEM_MINUS:
        keys = {Qt::Key_Minus};
        break;
    // A key that is neither listed nor a letter or digit leaves keys empty, so AddShortCuts
    // creates nothing for it.
    default:
        // Letters are consecutive in both code sets, so the offset carries over: 'C' is 'A' + 2
        // and becomes Qt::Key_A + 2, which is Qt::Key_C. Digits work the same way.
        if (key.Key >= 'A' && key.Key <= 'Z')
            keys = {static_cast<Qt::Key>(Qt::Key_A + (key.Key - 'A'))};
        if (key.Key >= '0' && key.Key <= '9')
            keys = {static_cast<Qt::Key>(Qt::Key_0 + (key.Key - '0'))};
        break;
    }
    std::vector<QKeySequence> sequences;
    for (Qt::Key k : keys)
        sequences.emplace_back(QKeyCombination(modifiers, k));
    return sequences;
}

} // namespace

TFormWindow::TFormWindow(TForm& form) : QWidget(nullptr), TControlMirror(form, this)
{
    // Width and height fall back separately: a form of 640 by 0 opens at 640 by 300.
    resize(form.Width() > 0 ? form.Width() : kDefaultWidth, form.Height() > 0 ? form.Height() : kDefaultHeight);
    switch (form.BorderStyle()) {
    case bsDialog:
        // CustomizeWindowHint drops Qt's default title bar hints, so just the title is asked for.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Freezes the size set by resize above, so this has to come after it.
        setFixedSize(size());
        break;
    case bsSingle:
        setFixedSize(size());
        break;
    case bsNone:
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        break;
    default:
        setMinimumSize(form.Constraints.MinWidth, form.Constraints.MinHeight);
        break;
    }
    AddMenuBar();
    MirrorChildren(*this, m_mirrors);
    AddShortCuts();
    Refresh();
}

void TFormWindow::AddMenuBar()
{
    TForm* form = Form();
    if (!form->Menu)
        return;
    m_menuBar = new TMenuBarMirror(*form->Menu, this);
    const int height = m_menuBar->Bar()->sizeHint().height();
    // The top margin keeps the bar's strip free. resizeEvent reads this margin back as the bar's
    // height, so the two agree.
    setContentsMargins(0, height, 0, 0);
    form->SetMenuBarHeight(height);
}

void TFormWindow::AddShortCuts()
{
    TForm* form = Form();
    if (!form->Menu)
        return;
    for (const TAction* action : form->Menu->Actions()) {
        const TShortCut key = action->ShortCut();
        // Esc stays a key event: a running conversion polls for it.
        if (key.Key == VK_ESCAPE)
            continue;
        for (const QKeySequence& sequence : SequencesOf(key)) {
            auto* shortcut = new QShortcut(sequence, this);
            // The lambda keeps its own copy of key, because the loop variable is gone when the
            // short cut fires. The form is looked up again at that moment and may be null.
            QObject::connect(shortcut, &QShortcut::activated, [this, key] {
                if (TForm* f = Form())
                    UserAction([&] { f->PressShortCut(key); });
            });
        }
    }
}

TFormWindow::~TFormWindow()
{
    // Drops the mirrors while the window is still whole; the QWidget destructor, which deletes the
    // remaining child widgets, runs later.
    m_mirrors.clear();
}

TForm* TFormWindow::Form() const
{
    // The cast holds because the constructor hands a TForm to TControlMirror. A null Control()
    // stays null.
    return static_cast<TForm*>(Control());
}

TControlMirror* TFormWindow::MirrorOf(const TControl* control) const
{
    if (control == Control())
        return const_cast<TFormWindow*>(this);
    for (const auto& m : m_mirrors)
        if (m->Control() == control)
            return m.get();
    return nullptr;
}

void TFormWindow::Sync()
{
    TForm* form = Form();
    setWindowTitle(ToQt(form->Caption()));
    setAcceptDrops(form->AcceptFiles());
    // Resizing only on a difference matters, as resize leads to resizeEvent, which reports the
    // bounds to the form again. A form without a positive size leaves the window as it is.
    if (form->Width() > 0 && form->Height() > 0 && size() != QSize(form->Width(), form->Height()))
        resize(form->Width(), form->Height());
    TControl* active = form->ActiveControl();
    // m_focused is the active control last seen in the form, not Qt's focus. While ActiveControl
    // stays the same, a Sync does not pull the focus back from where the user put it.
    if (active != m_focused) {
        m_focused = active;
        TControlMirror* m = active ? MirrorOf(active) : nullptr;
        if (m)
            m->Widget()->setFocus();
    }
}

void TFormWindow::ReportBounds()
{
    TForm* form = Form();
    if (!form)
        return;
    // The place is the frame's, as move() takes it; the size is the client area's,
    // as resize() takes it. The client area's place would creep down by the title bar.
    const QPoint place = pos();
    const QSize size = this->size();
    Application->Dispatch([&] { form->SetBounds(place.x(), place.y(), size.width(), size.height()); });
}

void TFormWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Hiding and showing the window again does not report another first size.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // A window that appears is resized to its first size, as the classic toolkit reports.
    TForm* form = Form();
    if (form && form->OnResize)
        Application->Dispatch([&] { form->OnResize(form); });
}

void TFormWindow::closeEvent(QCloseEvent* e)
{
    // The form decides; when it closes, the platform hides this window.
    e->ignore();
    TForm* form = Form();
    if (form)
        Application->Dispatch([&] { form->Close(); });
}

void TFormWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The bar is placed by hand, so it needs the new width at each resize. It is null for a form
    // without a menu.
    if (m_menuBar)
        m_menuBar->Bar()->setGeometry(0, 0, width(), contentsMargins().top());
    ReportBounds();
    LayoutChildren();
}

void TFormWindow::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    ReportBounds();
}

void TFormWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    TForm* form = Form();
    // ActivationChange arrives on losing activation as well; isActiveWindow lets just the gain
    // through.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && form)
        Application->Dispatch([&] { form->Activate(); });
}

void TFormWindow::keyPressEvent(QKeyEvent* e)
{
    TForm* form = Form();
    TButton* button = nullptr;
    if (form && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier)
        button = FindButton(*form, [](const TButton& b) { return b.Default(); });
    else if (form && e->key() == Qt::Key_Escape)
        button = FindButton(*form, [](const TButton& b) { return b.Cancel(); });
    // Without a matching button the key takes Qt's normal course.
    if (!button) {
        QWidget::keyPressEvent(e);
        return;
    }
    Application->Dispatch([&] { button->Click(); });
}

void TFormWindow::dragEnterEvent(QDragEnterEvent* e)
{
    // Qt delivers a drop only after the drag was accepted, so a drag without local files ends
    // here.
    if (!DroppedFiles(e->mimeData()).empty())
        e->acceptProposedAction();
}

void TFormWindow::dropEvent(QDropEvent* e)
{
    std::vector<std::string> files = DroppedFiles(e->mimeData());
    TForm* form = Form();
    if (files.empty() || !form)
        return;
    e->acceptProposedAction();
    Application->Dispatch([&] { form->DropFiles(files); });
}
