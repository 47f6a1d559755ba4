#pragma once
// The Qt application and the headless platform of a target that drives the
// program's windows, made once for the whole run and installed.
#include "toolkit/HeadlessPlatform.h"
#include "toolkit/Platform.h"

#include <QGuiApplication>

inline THeadlessPlatform& HeadlessProgram(int* argc, char*** argv)
{
    static QGuiApplication app(*argc, *argv);
    static THeadlessPlatform platform;
    SetPlatform(&platform);
    return platform;
}
