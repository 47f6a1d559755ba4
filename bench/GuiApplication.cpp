/*
 * Makes the application once, from static arguments that QGuiApplication refers to while it lives.
 */
#include "GuiApplication.h"

#include <QGuiApplication>

#include <cstdlib>

void NeedGuiApplication()
{
    static int argc = 1;
    static char name[] = "tonalux_bench";
    static char* argv[] = {name, nullptr};
    // The 0 keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(argc, argv);
}
