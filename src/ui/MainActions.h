#pragma once
// The main window's commands, each one action for its menu entry, its short
// cut and its button, and the menu bar that offers them. A base of TForm1
// ahead of the control sets, like the layout.
#include "toolkit/Action.h"
#include "toolkit/Menus.h"

struct TMainActions {
    TMainMenu MainMenu1;
    TMenuItem* RecentMenu = nullptr;

    // File
    TAction OpenAction;
    TAction SaveAction;
    TAction SaveAsAction;
    TAction BatchAction;
    TAction QuitAction;
    // Edit. Undo and Redo are enabled while there is a step to undo or redo.
    TAction UndoAction;
    TAction RedoAction;
    TAction CopyAction;
    TAction PasteAction;
    TAction ExtAppAction;
    // Conversion. Stop is enabled while a conversion runs.
    TAction ConvertAction;
    TAction StopAction;
    TAction UseResultAction;
    TAction NextTabAction;
    TAction PreviousTabAction;
    TAction ResetTabAction;
    // View.
    TAction ZoomInAction;
    TAction ZoomOutAction;
    TAction FitAction;
    TAction BitmapViewAction;
    TAction SpectrumViewAction;
    // Play.
    TAction PlayAction;
    TAction LoopAction;
    // Help
    TAction AboutAction;
};
