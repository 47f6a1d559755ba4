/*
 * Keeps one widget and one control in step and links the mirrors into a tree for layout. Changes
 * in the control arrive through StateChanged, which refreshes the widget and, where size, position
 * or look may shift the neighbours, has the parent lay out its children again. Place works the
 * other way and writes the layout's result to widget and control. Once the control is destroyed
 * m_control is null, and the mirror stays behind a hidden widget.
 */
#include "desktop/ControlMirror.h"
#include "desktop/FlowLayout.h"
#include "desktop/InputGate.h"
#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include <QWidget>
#include <algorithm>

QString ToQt(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string FromQt(const QString& text)
{
    return text.toStdString();
}

TControlMirror::TControlMirror(TControl& control, QWidget* widget)
    : m_control(&control), m_widget(widget), m_wanted(control.Width(), control.Height()),
      m_lastVisible(control.Visible()), m_lastAlign(control.Align()), m_lastText(control.Text())
{
    control.SetView(this);
}

TControlMirror::~TControlMirror()
{
    // The control may have another view by now, which must stay. Parent and children then drop
    // their pointers to this mirror; the children themselves are not deleted.
    if (m_control && m_control->View() == this)
        m_control->SetView(nullptr);
    if (m_parent)
        m_parent->RemoveChild(this);
    for (TControlMirror* child : m_children)
        child->m_parent = nullptr;
}

QWidget* TControlMirror::ChildHost() const
{
    return m_widget;
}

QRect TControlMirror::ClientRect() const
{
    return ChildHost()->contentsRect();
}

void TControlMirror::AddChild(TControlMirror* child)
{
    child->m_parent = this;
    m_children.push_back(child);
}

void TControlMirror::RemoveChild(TControlMirror* child)
{
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
}

QSize TControlMirror::PreferredSize() const
{
    return m_widget->sizeHint();
}

int TControlMirror::HeightForWidth(int w) const
{
    return m_widget->hasHeightForWidth() ? m_widget->heightForWidth(w) : PreferredSize().height();
}

void TControlMirror::Place(const QRect& r)
{
    m_placed = r;
    m_widget->setGeometry(r);
    if (m_control) {
        // Tells StateChanged that these bounds come from the layout, so that m_wanted keeps the
        // size asked for through every pass.
        m_placing = true;
        TControl* control = m_control;
        Application->Dispatch([&] { control->SetBounds(r.x(), r.y(), r.width(), r.height()); });
        m_placing = false;
    }
    LayoutChildren();
}

void TControlMirror::LayoutChildren()
{
    if (!m_children.empty())
        ArrangeChildren(*this, ClientRect());
}

void TControlMirror::Refresh()
{
    if (!m_control)
        return;
    m_syncing = true;
    SyncCommon();
    Sync();
    m_syncing = false;
}

bool TControlMirror::HintShown() const
{
    // ShowHint on the control or any one ancestor is enough.
    for (const TControl* c = m_control; c; c = c->Parent())
        if (c->ShowHint())
            return true;
    return false;
}

void TControlMirror::SyncCommon()
{
    m_widget->setEnabled(m_control->Enabled());
    m_widget->setProperty(kRespondsWhileBusy, m_control->RespondsWhileBusy());
    m_widget->setToolTip(HintShown() ? ToQt(m_control->Hint()) : QString());
    ApplyVisible(m_control->Visible());
}

void TControlMirror::ApplyVisible(bool visible)
{
    m_widget->setVisible(visible);
}

void TControlMirror::StateChanged(TControl* control)
{
    if (control != m_control)
        return;
    bool relayout = false;
    if (!m_placing) {
        QSize size(control->Width(), control->Height());
        if (size != m_placed.size() || control->Left() != m_placed.x() || control->Top() != m_placed.y()) {
            // Bounds unlike the last placing were set from outside the layout and become the wish:
            // placed 100 wide and set to 150, the control now asks for 150. A move alone also
            // records the present size.
            m_wanted = size;
            relayout = true;
        }
    }
    if (control->Visible() != m_lastVisible || control->Align() != m_lastAlign || control->Text() != m_lastText)
        relayout = true;
    // Updated before Refresh and the layout, so that a change reported from within them is not
    // found a second time.
    m_lastVisible = control->Visible();
    m_lastAlign = control->Align();
    m_lastText = control->Text();
    Refresh();
    if (relayout && m_parent)
        m_parent->LayoutChildren();
}

void TControlMirror::Repaint(TControl* control)
{
    if (control == m_control)
        m_widget->update();
}

void TControlMirror::ControlDestroyed(TControl* control)
{
    if (control != m_control)
        return;
    // The parent's list still holds this mirror; layouts skip it because Control() is null.
    m_control = nullptr;
    m_widget->hide();
}

void TControlMirror::UserAction(const std::function<void()>& action)
{
    if (!m_control)
        return;
    Application->Dispatch(action);
    // Undoes what the widget did by itself if the control did not follow. Returns at once if the
    // action destroyed the control.
    Refresh();
}
