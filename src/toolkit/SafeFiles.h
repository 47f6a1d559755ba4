#pragma once
// Files written without leaving half a file behind, and tested without
// following links.
#include <functional>
#include <string>

// write fills a new file beside path's target (path itself, or the file
// that the links at path lead to, so that a link stays a link). Only when it
// returns true is that file renamed over the target, with the target's
// permissions; otherwise it is removed and the target stays as it was. A
// read-only target is refused with "PATH is read-only", a failed write with
// "Can not create PATH". An exception from write counts as a failure. Until
// the rename, a signal given to RemovePendingFilesOnSignals removes the new file.
bool WriteThroughTemporary(const std::string& path, const std::function<bool(const std::string& temporary)>& write);

// Moves the file at path to a new file "folder/stem-XXXXXX<extension of path>",
// the Xs made unique. The new path, or "" when it could not be moved (path
// stays as it was then).
std::string MoveToNewFile(const std::string& path, const std::string& folder, const std::string& stem);

// Whether a directory entry of this name exists; a dangling link counts.
bool PathExists(const std::string& path);
