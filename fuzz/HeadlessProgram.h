#pragma once
// The Qt application and the headless platform of a target that drives the
// program's windows, made once for the whole run and installed.
#include "support/ScriptedPlatform.h"
#include "toolkit/Platform.h"

#include <QGuiApplication>

inline TScriptedPlatform& HeadlessProgram(int* argc, char*** argv)
{
    static QGuiApplication app(*argc, *argv);
    static TScriptedPlatform platform;
    SetPlatform(&platform);
    return platform;
}
