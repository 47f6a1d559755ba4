/*
 * Checks the names of curves and loads block files into them, one by one, stopping at the first
 * unreadable file; curves loaded before it keep their new values.
 */
#include "cli/CurveFiles.h"

#include "cli/UsageError.h"
#include "core/Block.h"
#include "toolkit/Application.h"
#include "ui/tlmain.h"

#include <iostream>

namespace {

const char* const kCurveNames = "MorphCurve or ProfileCurve";

// Null for an unknown name, which LoadCurveFiles does not test for: names must have passed
// CheckCurveName first.
MorphCoeffs* CurveNamed(TForm1& form, const std::string& name)
{
    if (name == "MorphCurve")
        return form.MorphCurve.get();
    if (name == "ProfileCurve")
        return form.ProfileCurve.get();
    return nullptr;
}

} // namespace

void CheckCurveName(const std::string& name)
{
    if (name != "MorphCurve" && name != "ProfileCurve")
        throw TUsageError("unknown curve \"" + name + "\" (the curves are " + kCurveNames + ")");
}

bool LoadCurveFiles(TForm1& form, const std::vector<std::pair<std::string, std::string>>& curves)
{
    for (const auto& [name, file] : curves) {
        // A trial read whose values are dropped, so that a bad file is reported before its curve
        // is touched.
        Block values;
        if (!values.ReadFromFile(file)) {
            std::cerr << "tonalux-cli: cannot read the curve file " << file << "\n";
            return false;
        }
        MorphCoeffs* curve = CurveNamed(form, name);
        Application->Dispatch([curve, &path = file] { curve->LoadFromFile(path); });
    }
    return true;
}
