#pragma once
// TMenuBarMirror: a form's menu bar. Each menu is filled from the model as it
// opens, so that captions, checks, enabled states and entries made at run
// time (recent files) are always the model's. Keys are the form window's
// short cuts; the entries only show them.
#include <QObject>

class QMenu;
class QMenuBar;
class QWidget;
class TMainMenu;
class TMenuItem;

class TMenuBarMirror : public QObject {
public:
    TMenuBarMirror(TMainMenu& menu, QWidget* window);
    QMenuBar* Bar() const { return m_bar; }

private:
    void Fill(QMenu& menu, const TMenuItem& item);
    // Runs the entry's click when the model still holds it.
    void Choose(TMenuItem* item);
    TMainMenu& m_menu;
    QMenuBar* m_bar;
};
