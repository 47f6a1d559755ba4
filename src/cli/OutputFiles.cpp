/*
 * Refuses a command whose result files have the wrong extension or would overwrite something it
 * reads. CheckOutputFiles looks at the command alone and needs no form. CheckReadFilesAreKept
 * gathers the files read and the files written, each with words describing it, and compares every
 * pair by SameFile; the first clash is thrown as a TUsageError.
 */
#include "cli/OutputFiles.h"

#include "cli/CommandLine.h"
#include "cli/UsageError.h"
#include "proc/frame/TabTable.h"
#include "signals/SaveFormats.h"
#include "ui/tlmain.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

void CheckExtension(const char* option, const std::string& path, const std::string& tab, const TSaveFormats& formats)
{
    if (!FitsFormats(path, formats))
        throw TUsageError(std::string(option) + " " + path + ": the \"" + tab + "\" tab makes " + formats.What +
                          ", written to a file ending in " + ExtensionList(formats));
}

bool SameFile(const std::string& a, const std::string& b)
{
    struct stat first {
    }, second{};
    // stat follows symbolic links, so a link and its target, or two hard links, count as one file.
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    // At least one file is missing, so paths are compared: the part that exists is resolved and
    // the rest tidied as text. With a folder res, res/a.wav and res/./a.wav are the same. A path
    // that cannot be resolved counts as different.
    std::error_code errorA, errorB;
    const std::filesystem::path realA = std::filesystem::weakly_canonical(a, errorA);
    const std::filesystem::path realB = std::filesystem::weakly_canonical(b, errorB);
    return !errorA && !errorB && realA == realB;
}

// A file the command reads, and what it is to the command.
struct TReadFile {
    std::string Path;
    // Words that fit on either side of " is " in the message, as in "--out a.wav is one of the
    // sources".
    std::string Role;
};

std::vector<TReadFile> ReadFiles(TForm1& form, const TCommandLine& command)
{
    std::vector<TReadFile> files;
    // A batch refuses results over its sources itself.
    if (!command.Batch)
        for (const std::string& source : command.Sources)
            files.push_back({source, "one of the sources"});
    if (!command.SettingsFile.empty())
        files.push_back({command.SettingsFile, "the settings file"});
    for (const auto& [name, file] : command.Curves)
        files.push_back({file, "the curve file of " + name});
    // A tab may read a file of its own, named in the form; an empty name means that none is read,
    // so the form must already hold the command's settings.
    const TTab* tab = FindTab(command.Tab);
    if (tab && tab->ReadsFile && !tab->ReadsFile(form).empty())
        files.push_back({tab->ReadsFile(form), tab->ReadsFileWords});
    return files;
}

// The files the command writes, each with the words that name it.
std::vector<TReadFile> WrittenFiles(TForm1& form, const TCommandLine& command)
{
    std::vector<TReadFile> files;
    if (command.Batch) {
        // The plan gives the names the batch would write, so they are checked before anything is
        // converted.
        for (const TBatchEntry& entry : form.PlanBatch(command.Sources))
            for (const std::string& name : entry.Names)
                files.push_back({name, "the batch's result " + name});
        return files;
    }
    files.push_back({command.Out, "--out " + command.Out});
    if (!command.Out2.empty())
        files.push_back({command.Out2, "--out2 " + command.Out2});
    return files;
}

} // namespace

void CheckOutputFiles(const TCommandLine& command)
{
    // A batch names its results itself.
    if (command.Batch)
        return;
    // Any result kind other than skWave is held to the picture formats.
    const TSaveFormats& formats = TabNamed(command.Tab).Result == skWave ? kSoundFiles : kPictureFiles;
    CheckExtension("--out", command.Out, command.Tab, formats);
    if (!command.Out2.empty()) {
        CheckExtension("--out2", command.Out2, command.Tab, formats);
        if (SameFile(command.Out, command.Out2))
            throw TUsageError("--out2 " + command.Out2 + " is the file of --out");
    }
}

void CheckReadFilesAreKept(TForm1& form, const TCommandLine& command)
{
    const std::vector<TReadFile> read = ReadFiles(form, command);
    for (const TReadFile& written : WrittenFiles(form, command))
        for (const TReadFile& file : read)
            if (SameFile(written.Path, file.Path))
                throw TUsageError(written.Role + " is " + file.Role);
}
