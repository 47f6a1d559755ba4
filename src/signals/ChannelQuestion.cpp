#include "signals/ChannelQuestion.h"

namespace {
TChannelQuestion& Question()
{
    static TChannelQuestion question;
    return question;
}
} // namespace

void SetChannelQuestion(TChannelQuestion question)
{
    Question() = std::move(question);
}

int AskChannelOf(const std::string& path, int offered)
{
    const TChannelQuestion& question = Question();
    return question ? question(path, offered) : offered;
}
