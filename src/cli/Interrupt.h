#pragma once
// Ctrl+C (SIGINT) and SIGTERM: the first stops the running conversion as Esc
// does and ends the command; a second one ends the tool at once.

void CatchInterrupts();

// The signal that arrived, or 0.
int InterruptSignal();
