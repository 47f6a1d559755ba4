#pragma once
// Runs the built tonalux-cli as a separate process in a folder of its own,
// with a home of its own, on sound and picture files made by the test.
#include "support/TempFolder.h"
#include "support/WavWriter.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

struct TCliResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// The samples and the layout of a canonical 16-bit PCM WAV file.
struct TWavContents {
    int Channels = 0;
    int Rate = 0;
    std::vector<std::int16_t> Samples;
};

class CliTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(Path("home/.config")); }

    std::string Path(const std::string& name) const { return folder.Path(name); }

    static std::string ReadText(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // Runs the tool with these arguments (no shell), its home in the test
    // folder, its standard input from the file input when one is named.
    TCliResult Run(const std::vector<std::string>& args, const std::string& input = "") const
    {
        return Wait(Start(args, input));
    }

    // Starts the tool as Run does; its process id, or 0 when it could not start.
    pid_t Start(const std::vector<std::string>& args, const std::string& input = "") const
    {
        std::vector<std::string> env{"HOME=" + Path("home"), "XDG_CONFIG_HOME=" + Path("home/.config")};
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_CONFIG_HOME=", 0) != 0)
                env.push_back(entry);
        }
        std::vector<std::string> argv{TONALUX_CLI};
        argv.insert(argv.end(), args.begin(), args.end());
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, input.empty() ? "/dev/null" : input.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, OutPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, Path("stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int spawned =
            posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, Pointers(argv).data(), Pointers(env).data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return 0;
        }
        return pid;
    }

    // Whether the started tool has ended; it is still there for Wait.
    static bool Finished(pid_t pid)
    {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
    }

    // Waits for the started tool: its status (128 + the signal that ended it) and output.
    TCliResult Wait(pid_t pid) const
    {
        TCliResult result;
        if (pid <= 0)
            return result;
        int status = 0;
        waitpid(pid, &status, 0);
        result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.Out = ReadText(OutPath());
        result.Err = ReadText(Path("stderr.txt"));
        return result;
    }

    // Where the started tool's standard output goes.
    std::string OutPath() const { return Path("stdout.txt"); }

    // A canonical 16-bit PCM WAV file of interleaved samples.
    std::string Wav(const std::string& name, const std::vector<std::int16_t>& samples, std::uint32_t rate = 44100,
                    std::uint16_t channels = 1) const
    {
        WriteWav16(Path(name), samples, rate, channels);
        return Path(name);
    }

    // n samples of a sine of the given period in samples.
    static std::vector<std::int16_t> Sine(int n, double period)
    {
        std::vector<std::int16_t> samples(n);
        for (int i = 0; i < n; ++i)
            samples[i] = static_cast<std::int16_t>(10000.0 * std::sin(2.0 * M_PI * i / period));
        return samples;
    }

    // The frames of left and right interleaved.
    static std::vector<std::int16_t> Interleave(const std::vector<std::int16_t>& left,
                                                const std::vector<std::int16_t>& right)
    {
        std::vector<std::int16_t> frames;
        for (std::size_t i = 0; i < left.size(); ++i) {
            frames.push_back(left[i]);
            frames.push_back(right[i]);
        }
        return frames;
    }

    static TWavContents ReadWav(const std::string& path)
    {
        const std::string bytes = ReadText(path);
        TWavContents wav;
        if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0)
            return wav;
        auto u16 = [&](std::size_t at) {
            return static_cast<int>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
        };
        wav.Channels = u16(22);
        wav.Rate = u16(24) | u16(26) << 16;
        for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
            wav.Samples.push_back(static_cast<std::int16_t>(u16(at)));
        return wav;
    }

    // Sign changes of a mono sound.
    static int ZeroCrossings(const std::vector<std::int16_t>& samples)
    {
        int crossings = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            if ((samples[i - 1] < 0) != (samples[i] < 0))
                ++crossings;
        return crossings;
    }

    // A black picture with one white row, y counted from the top.
    std::string Bmp(const std::string& name, int width, int height, int whiteRow) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        for (int x = 0; x < width; ++x)
            image.setPixel(x, whiteRow, 0xFFFFFFFFu);
        image.save(QString::fromStdString(Path(name)), "BMP");
        return Path(name);
    }

    static QImage Picture(const std::string& path) { return QImage(QString::fromStdString(path), "BMP"); }

    TempFolder folder;

private:
    static std::vector<char*> Pointers(std::vector<std::string>& strings)
    {
        std::vector<char*> pointers;
        for (std::string& s : strings)
            pointers.push_back(s.data());
        pointers.push_back(nullptr);
        return pointers;
    }
};
