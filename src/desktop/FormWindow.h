#pragma once
// TFormWindow: the top-level window of a form, with the mirrors of all its
// controls and its menu bar. It hands the user's window actions to the form:
// closing (which asks OnCloseQuery), resizing, activation, files dropped from
// a file manager, the keys of its actions, Enter for the default button and
// Esc for the cancel button.
#include "desktop/ControlMirror.h"
#include "desktop/MirrorFactory.h"
#include <QWidget>

class TForm;
class TMenuBarMirror;

class TFormWindow : public QWidget, public TControlMirror {
public:
    explicit TFormWindow(TForm& form);
    ~TFormWindow() override;

    TForm* Form() const;
    // The mirror of a control of this form, or nullptr.
    TControlMirror* MirrorOf(const TControl* control) const;

protected:
    void Sync() override;
    void ApplyVisible(bool) override {}
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // The form's model rectangle follows the window.
    void ReportBounds();
    // The menu bar along the top, above the client area.
    void AddMenuBar();
    // A short cut for each key of the menu's actions.
    void AddShortCuts();
    TMenuBarMirror* m_menuBar = nullptr;
    TMirrorList m_mirrors;
    bool m_shownOnce = false;
    TControl* m_focused = nullptr;
};
