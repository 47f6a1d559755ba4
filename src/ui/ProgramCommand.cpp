/*
 * Tries the whole entry as a path first, so a program path with blanks needs no quotes, and only
 * then splits it into words and puts the file in.
 */
#include "ui/ProgramCommand.h"

#include <sys/stat.h>

namespace {

bool IsFile(const std::string& path)
{
    struct stat info {};
    // Anything that exists and is no directory passes; whether it can be executed is not checked.
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word being empty, so that a quoted empty string still counts as a word.
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            // The closing quote ends the grouping but not the word: a"b c"d is one word, ab cd. A
            // backslash as the very last character stands for itself.
            if (c == quote)
                quote = 0;
            else if (c == '\\' && i + 1 < text.size())
                word += text[++i];
            else
                word += c;
        } else if (IsBlank(c)) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
            continue;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else {
            word += c;
        }
        inWord = true;
    }
    // Also takes the word of a quote that was never closed.
    if (inWord)
        words.push_back(word);
    return words;
}

} // namespace

std::vector<std::string> ProgramCommand(const std::string& entry, const std::string& file)
{
    if (IsFile(entry))
        return {entry, file};
    std::vector<std::string> words = SplitWords(entry);
    // The file itself is never the program.
    if (words.empty() || words.front() == "%f")
        return {};
    bool placed = false;
    // Only a whole word is replaced, quoted or not. In "view --in=%f" nothing matches, so the file
    // is added at the end.
    for (std::string& word : words)
        if (word == "%f") {
            word = file;
            placed = true;
        }
    if (!placed)
        words.push_back(file);
    return words;
}
