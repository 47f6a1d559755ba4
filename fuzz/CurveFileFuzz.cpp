// A coefficient curve loaded from arbitrary bytes and given them as typed
// table text: every coefficient stays within 0 .. 1, whatever the file holds.
#include "FuzzInputFile.h"

#include "proc/kernels/MorphCoeffs.h"
#include "toolkit/Grids.h"
#include "support/ScriptedPlatform.h"
#include "toolkit/Image.h"
#include "ui/CurveView.h"

#include <QGuiApplication>

#include <string>

namespace {

void CheckRange(const MorphCoeffs& curve)
{
    for (int k = 0; k < curve.GetSize(); ++k)
        if (!(curve[k] >= 0.0 && curve[k] <= 1.0))
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The graphs measure the text of their labels.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TScriptedPlatform platform;
    SetPlatform(&platform);
    static TImage graph;
    static TStringGrid grid;
    graph.SetBounds(0, 0, 239, 65);
    grid.SetColCount(2);
    const TFuzzInputFile input(data, size, ".env");
    const std::string& path = input.Path();
    for (int points : {11, 100}) {
        MorphCoeffs curve(points, 0.5);
        TCurveView view(curve, graph, grid);
        curve.LoadFromFile(path);
        CheckRange(curve);
        grid.EditCell(1, 1 + static_cast<int>(size % points), std::string(reinterpret_cast<const char*>(data), size));
        view.FromGrid();
        CheckRange(curve);
    }
    platform.Messages.clear();
    return 0;
}
