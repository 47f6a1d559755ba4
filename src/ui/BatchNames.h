#pragma once
// The names under which a batch saves its results, and the paths by which it
// tells files apart.
#include <string>
#include <vector>

// The source's name in its folder with the result extension ("wav" or "bmp")
// in place of its own; "_P" is added before it when the source already has
// that extension (in any case), so that a source is never overwritten.
std::string MakeResultName(const std::string& Source, const std::string& Extension);

// Result names end in a dot and three letters; Mark goes before them.
std::string InsertBeforeExtension(const std::string& Name, const char* Mark);

// The names written for one source, in the order written: "_L" and "_R" for
// two channel passes, each followed by "_A" and "_F" for a picture pair.
std::vector<std::string> BatchResultNames(const std::string& Source, const std::string& Extension, bool TwoPasses,
                                          bool TwoResults);

// Name moved into Folder, keeping its own name there.
std::string InFolder(const std::string& Name, const std::string& Folder);

// The file's absolute path with "." and ".." and links of existing folders
// resolved: two names of one file give the same path.
std::string RealPath(const std::string& Path);
