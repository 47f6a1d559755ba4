#pragma once
// The hints of a signal's previews.
class TControl;
class TSignalBase;

// The signal describes itself in first's hint; a picture pair describes each
// picture in the hint of its own preview. Nothing without a signal.
void ShowPreviewHints(TSignalBase* signal, TControl& first, TControl& second);
