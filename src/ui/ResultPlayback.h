#pragma once
// Stopping the result's playback before the window releases or rewrites it.
class TForm1;

// Stops the result if it is playing and turns PlayBtn back into "&Play".
void StopResultPlayback(TForm1& form);
