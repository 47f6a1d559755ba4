#pragma once
// Ctrl+C (SIGINT) and SIGTERM during a batch: the first stops the running
// conversion as Esc does and ends the batch after it; during a save, and for
// a second signal, the handler installed before (which removes the save's
// temporary file and ends the tool) takes over.

void CatchInterrupts();

// The signal that arrived, or 0.
int InterruptSignal();
