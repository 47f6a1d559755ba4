#pragma once
// The one Qt application of the bench binary, on the offscreen platform.

// Makes it on the first call; it lives until the binary exits.
void NeedGuiApplication();
