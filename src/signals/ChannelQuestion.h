#pragma once
// How the WAV loader asks which channel of a stereo file to keep. The channel
// dialog installs its question when it is created; without one the left
// channel is kept.
#include <functional>
#include <string>

// Takes the file's path, returns 0 for the left or 1 for the right channel.
using TChannelQuestion = std::function<int(const std::string& path)>;

void SetChannelQuestion(TChannelQuestion question);
int AskChannelOf(const std::string& path);
