#pragma once
// How the WAV loader asks which channel of a stereo file to keep. The channel
// dialog installs its question when it is created; without one the left
// channel is kept.
#include <functional>
#include <string>

// Takes the file's path and the channel offered first, returns 0 for the left
// or 1 for the right channel.
using TChannelQuestion = std::function<int(const std::string& path, int offered)>;

void SetChannelQuestion(TChannelQuestion question);
// Without a question the offered channel is kept.
int AskChannelOf(const std::string& path, int offered = 0);
