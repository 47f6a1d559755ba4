// Batches at scale: sources from a list, results in one folder, a resumed run
// that converts only what is missing, a JSON line a file, and Ctrl+C.
#include "CliFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The JSON objects of --summary json, one a line.
std::vector<QJsonObject> JsonLines(const std::string& out)
{
    // A line that does not parse fails the test but still adds an empty object, so the number of
    // objects equals the number of lines. An empty line in the output counts as a failure as well.
    std::vector<QJsonObject> objects;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
        EXPECT_TRUE(document.isObject()) << line;
        objects.push_back(document.object());
    }
    return objects;
}

std::string Text(const QJsonObject& object, const char* key)
{
    // A missing key or a value that is not a string comes back as an empty text, which the
    // comparisons then report.
    return object[key].toString().toStdString();
}

std::vector<std::string> Strings(const QJsonValue& value)
{
    std::vector<std::string> strings;
    for (const QJsonValue& item : value.toArray())
        strings.push_back(item.toString().toStdString());
    return strings;
}

std::vector<std::string> FolderNames(const std::string& folder)
{
    // The iterator's order is unspecified, so the names are sorted to compare with a fixed list.
    // Subfolders are named but not entered.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST_F(CliTest, BatchSourcesComeFromAListFileOrStandardInput)
{
    const std::string a = Wav("a.wav", Sine(8192, 50.0));
    const std::string b = Wav("b.wav", Sine(8192, 20.0));
    const std::string c = Wav("c.wav", Sine(8192, 10.0));
    // Each case names the same three sources in another way, so one set of checks serves them all.
    // The NUL is added as a character, because a "\0" literal would append nothing.
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        std::string List;
        bool FromStdin;
    } cases[] = {
        {"lines of a file, one empty, one from Windows",
         {"--files-from", Path("list.txt")},
         a + "\n\n" + b + "\r\n" + c,
         false},
        {"lines on standard input", {"--files-from", "-"}, a + "\n" + b + "\n" + c + "\n", true},
        {"NUL-separated, as find -print0", {"--files-from", "-", "--null"}, a + '\0' + b + '\0' + c + '\0', true},
        {"the list after a source of the command line", {a, "--files-from", Path("list.txt")}, b + "\n" + c, false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Name);
        // Pictures of the case before would otherwise satisfy the checks at the end of the loop.
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
            fs::remove(Path(name));
        {
            // The temporary stream closes at the end of this statement, so the list is complete on
            // disk before the run reads it. Binary mode keeps the line ends and NULs as given.
            std::ofstream(Path("list.txt"), std::ios::binary) << t.List;
        }
        std::vector<std::string> args{"--tab", "Fourie", "--batch"};
        args.insert(args.end(), t.Args.begin(), t.Args.end());
        const TCliResult run = Run(args, t.FromStdin ? Path("list.txt") : "");
        ASSERT_EQ(run.Status, 0) << run.Err;
        // The exact count also shows that the empty line was not taken for a source and that the
        // carriage return did not end up in a file name.
        EXPECT_NE(run.Err.find("3 done, 0 failed"), std::string::npos) << run.Err;
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
            EXPECT_FALSE(Picture(Path(name)).isNull()) << name;
    }

    const TCliResult missing = Run({"--tab", "Fourie", "--batch", "--files-from", Path("none.txt")});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_NE(missing.Err.find("cannot read the file list " + Path("none.txt")), std::string::npos) << missing.Err;
}

TEST_F(CliTest, OutDirHoldsTheBatchNamesAndRefusesOneNameFromTwoFolders)
{
    fs::create_directories(Path("a"));
    fs::create_directories(Path("b"));
    const std::string mono = Wav("a/x.wav", Sine(8192, 50.0));
    const std::string stereo = Wav("b/talk.wav", Interleave(Sine(8192, 50.0), Sine(8192, 10.0)), 44100, 2);
    // Neither out nor out/pictures exists yet, so the run has to create both.
    const TCliResult run = Run({"--tab", "Fourie", "--batch", "--out-dir", Path("out/pictures/"), mono, stereo});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The stereo sound gives a picture for each channel, the mono one a single picture without a
    // suffix.
    EXPECT_EQ(FolderNames(Path("out/pictures")), (std::vector<std::string>{"talk_L.bmp", "talk_R.bmp", "x.bmp"}));
    // The source folders still hold the sounds alone: nothing was written beside them.
    EXPECT_EQ(FolderNames(Path("a")), std::vector<std::string>{"x.wav"});
    EXPECT_EQ(FolderNames(Path("b")), std::vector<std::string>{"talk.wav"});

    // Both would be same/s.bmp: refused before anything is made.
    const std::string first = Wav("a/s.wav", Sine(8192, 50.0));
    const std::string second = Wav("b/s.wav", Sine(8192, 10.0));
    const TCliResult clash = Run({"--tab", "Fourie", "--batch", "--yes", "--out-dir", Path("same"), first, second});
    EXPECT_EQ(clash.Status, 1);
    EXPECT_NE(clash.Err.find("written twice"), std::string::npos) << clash.Err;
    EXPECT_NE(clash.Err.find(Path("same/s.bmp")), std::string::npos) << clash.Err;
    // Not even the folder is made, so the clash must be found before the output is prepared.
    EXPECT_FALSE(fs::exists(Path("same")));
}

TEST_F(CliTest, AResumedRunConvertsOnlyWhatIsMissingAndSaysSoInJson)
{
    const std::vector<std::string> sources{Wav("a.wav", Sine(8192, 50.0)),
                                           Wav("b.wav", Interleave(Sine(8192, 50.0), Sine(8192, 10.0)), 44100, 2),
                                           Wav("c.wav", Sine(8192, 10.0))};
    std::vector<std::string> args{"--tab", "Fourie", "--batch", "--out-dir", Path("out"), "--summary", "json"};
    args.insert(args.end(), sources.begin(), sources.end());
    // Leaves four pictures in out: one each for a and c, two for the stereo b.
    ASSERT_EQ(Run(args).Status, 0);
    {
        // Text instead of a picture: if the resumed run converted a.wav again, this content would
        // be gone.
        std::ofstream(Path("out/a.bmp")) << "kept";
    }
    // With both of its pictures missing, b is the one source left to convert.
    fs::remove(Path("out/b_L.bmp"));
    fs::remove(Path("out/b_R.bmp"));

    args.push_back("--skip-existing");
    const TCliResult resumed = Run(args);
    ASSERT_EQ(resumed.Status, 0) << resumed.Err;
    EXPECT_EQ(ReadText(Path("out/a.bmp")), "kept");
    EXPECT_FALSE(Picture(Path("out/b_R.bmp")).isNull());
    const std::vector<QJsonObject> lines = JsonLines(resumed.Out);
    // Three sources and the closing summary. It is an ASSERT because the lines are indexed up to 3
    // below.
    ASSERT_EQ(lines.size(), 4u) << resumed.Out;
    const struct {
        const char* Status;
        std::vector<std::string> Results;
    } expected[] = {
        {"skipped", {Path("out/a.bmp")}},
        {"done", {Path("out/b_L.bmp"), Path("out/b_R.bmp")}},
        {"skipped", {Path("out/c.bmp")}},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(sources[i]);
        EXPECT_EQ(Text(lines[i], "source"), sources[i]);
        EXPECT_EQ(Text(lines[i], "status"), expected[i].Status);
        EXPECT_EQ(Strings(lines[i]["results"]), expected[i].Results);
        EXPECT_TRUE(lines[i]["seconds"].isDouble());
        EXPECT_TRUE(lines[i]["message"].isString());
    }
    // Only b was converted; a and c were skipped.
    EXPECT_EQ(lines[3]["done"].toInt(), 1);
    EXPECT_EQ(lines[3]["skipped"].toInt(), 2);
    EXPECT_EQ(lines[3]["failed"].toInt(), 0);
    EXPECT_TRUE(lines[3]["seconds"].isDouble());

    // A source that cannot be read fails with its reason, and the run exits 1.
    const TCliResult failed = Run({"--tab", "Fourie", "--batch", "--summary", "json", Path("gone \"1\".wav")});
    EXPECT_EQ(failed.Status, 1);
    const std::vector<QJsonObject> failure = JsonLines(failed.Out);
    // The summary line comes even when the only source fails.
    ASSERT_EQ(failure.size(), 2u) << failed.Out;
    // The quotes in the name have to be escaped in the JSON for the line to parse and give the
    // same path back.
    EXPECT_EQ(Text(failure[0], "source"), Path("gone \"1\".wav"));
    EXPECT_EQ(Text(failure[0], "status"), "failed");
    EXPECT_NE(Text(failure[0], "message"), "");
    EXPECT_TRUE(failure[0]["results"].toArray().isEmpty());
    EXPECT_EQ(failure[1]["failed"].toInt(), 1);
}

TEST_F(CliTest, CtrlCStopsTheRunningFileLeavesNothingOfItAndExits130)
{
    const std::string first = Wav("first.wav", Sine(8192, 50.0));
    // Long enough to be still converting when the signal comes.
    const std::vector<std::int16_t> minute = Sine(44100 * 60, 50.0);
    // Two channels of 44100 * 60 = 2,646,000 samples each, against 8192 in the files before and
    // after it.
    const std::string running = Wav("running.wav", Interleave(minute, minute), 44100, 2);
    const std::string last = Wav("last.wav", Sine(8192, 10.0));
    const std::vector<std::string> args{"--tab",   "Fourie",    "--set",     "FourieSizes=32", "--threads", "1",
                                        "--batch", "--out-dir", Path("out"), "--summary",      "json",      first,
                                        running,   last};
    const pid_t pid = Start(args);
    // Must stop the test here: kill with a pid of 0 would send the signal to the test's own
    // process group.
    ASSERT_NE(pid, 0);
    // The signal goes a moment after the first file is reported, while the
    // second converts.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The first newline in the output means that the first file's JSON line is complete. The
    // deadline keeps a run that reports nothing from hanging the test.
    while (ReadText(OutPath()).find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    kill(pid, SIGINT);
    const TCliResult stopped = Wait(pid);
    // 130 is 128 plus 2, the number of SIGINT, as shells report a program ended by that signal.
    EXPECT_EQ(stopped.Status, 130) << stopped.Err;
    const std::vector<QJsonObject> lines = JsonLines(stopped.Out);
    // One line for the finished file, one for the stopped file and the summary. The third source
    // gets no line of its own and appears only in the summary's not_started.
    ASSERT_EQ(lines.size(), 3u) << stopped.Out;
    EXPECT_EQ(Text(lines[0], "status"), "done");
    EXPECT_EQ(Text(lines[1], "status"), "stopped");
    EXPECT_EQ(lines[2]["not_started"].toInt(), 1);
    EXPECT_EQ(FolderNames(Path("out")), std::vector<std::string>{"first.bmp"}) << "no half result, no temporary file";

    // The same command again with one more option: first.bmp is there already, while the stopped
    // file and the one never started are still to be made.
    std::vector<std::string> resume = args;
    resume.push_back("--skip-existing");
    const TCliResult resumed = Run(resume);
    ASSERT_EQ(resumed.Status, 0) << resumed.Err;
    EXPECT_EQ(FolderNames(Path("out")),
              (std::vector<std::string>{"first.bmp", "last.bmp", "running_L.bmp", "running_R.bmp"}));
}
