#pragma once
// Files written without leaving half a file behind, and tested without
// following links.
#include <functional>
#include <string>

// write fills a new file in path's folder that keeps path's extension; only
// when it returns true is that file renamed over path. Otherwise it is
// removed and path stays as it was. An exception from write is caught and
// counts as a failure.
bool WriteThroughTemporary(const std::string& path, const std::function<bool(const std::string& temporary)>& write);

// Moves the file at path to a new file "folder/stem-XXXXXX<extension of path>",
// the Xs made unique. The new path, or "" when it could not be moved (path
// stays as it was then).
std::string MoveToNewFile(const std::string& path, const std::string& folder, const std::string& stem);

// Whether a directory entry of this name exists; a dangling link counts.
bool PathExists(const std::string& path);
