/*
 * Splits a stream into paths at the separator, keeping duplicates.
 */
#include "cli/FileList.h"

std::vector<std::string> ReadFileList(std::istream& in, char separator)
{
    std::vector<std::string> paths;
    std::string path;
    while (std::getline(in, path, separator)) {
        // With NUL separators a final carriage return belongs to the name and stays.
        if (separator == '\n' && !path.empty() && path.back() == '\r')
            path.pop_back();
        if (!path.empty())
            paths.push_back(path);
    }
    return paths;
}
