#pragma once
// The program started with the default settings, its main window shown
// through the Qt view.
#include "QtTestSupport.h"
#include "desktop/FormWindow.h"
#include "ui/Startup.h"
#include "ui/tlmain.h"
#include <gtest/gtest.h>

template <typename Base = testing::Test> class TMainWindowFixture : public Base {
protected:
    static void SetUpTestSuite() { EnsureQtApplication(); }
    void SetUp() override
    {
        StartProgram("");
        Form1->Show();
        window = &platform.WindowOf(*Form1);
    }
    void TearDown() override { EndProgram(); }

    // The widget that shows control in the main window.
    QWidget* WidgetOf(const TControl& control) { return window->MirrorOf(&control)->Widget(); }

    TRecordingQtPlatform platform;
    TFormWindow* window = nullptr;
};
