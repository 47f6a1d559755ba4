// The tool's usage errors, its help and its listings.
#include "CliFixture.h"

TEST_F(CliTest, UsageErrorsExitTwoWithTheirReasonAndAPointerToTheHelp)
{
    const std::string sound = Wav("sine.wav", Sine(8192, 50.0));
    // A picture name and a sound name, because a file ending that does not suit the tab is a usage
    // error too and could hide the one being tested.
    const std::string out = Path("out.bmp");
    const std::string soundOut = Path("out.wav");
    // Each case is matched by the reason it must report first. The Models case also names a .bmp
    // for a tab that makes a sound, so it shows that the number of sources is judged before the
    // file's ending. "fourie" shows that captions are matched with their case, "2x" that a number
    // with trailing text is refused whole, and "#10" that a list item can be named by its
    // position. ThreadRangeEdit=0 is refused only because the control belongs to another tab.
    const struct {
        std::vector<std::string> Args;
        const char* Reason;
    } cases[] = {
        {{}, "--tab is missing"},
        {{"--tab", "Fourie", sound}, "--out is missing"},
        {{"--tab", "Fourie", sound, "--out"}, "--out needs a value"},
        {{"--tab", "Fourie", "--frobnicate", sound, "--out", out}, "unknown option --frobnicate"},
        {{"--tab", "fourie", sound, "--out", out}, "unknown tab \"fourie\""},
        {{"--tab", "Fourie", "--out", out}, "the \"Fourie\" tab takes one source file, not 0"},
        {{"--tab", "Stereo", sound, "--out", out}, "the \"Stereo\" tab takes two source files"},
        {{"--tab", "Models", sound, "--out", out}, "takes no source file, not 1"},
        {{"--tab", "Fourie", "--channel", "middle", sound, "--out", out}, "--channel takes left or right"},
        {{"--tab", "Fourie", "--threads", "0", sound, "--out", out},
         "--threads takes a number from 1 to 1024, not \"0\""},
        {{"--tab", "Fourie", "--threads", "2x", sound, "--out", out}, "--threads takes a number from 1 to 1024"},
        {{"--tab", "Fourie", sound, "--out", out, "--out2", out}, "--out2 is only for the \"Envelopes\" tab"},
        {{"--tab", "Fourie", "--set", "FourieSizes", sound, "--out", out}, "--set needs NAME=VALUE"},
        {{"--tab", "Fourie", "--set", "NoSuchControl=1", sound, "--out", out}, "unknown control \"NoSuchControl\""},
        {{"--tab", "Fourie", "--set", "FourieLog=Yes", sound, "--out", out}, "\"Yes\" is not a value for FourieLog"},
        {{"--tab", "Fourie", "--set", "FourieSizes=1000", sound, "--out", out},
         "\"1000\" is not a value for FourieSizes"},
        {{"--tab", "Fourie", "--set", "FourieSizes=#10", sound, "--out", out}, "FourieSizes has no item #10"},
        {{"--tab", "Fourie", "--set", "SpeedButton1=down", sound, "--out", out}, "not a value for SpeedButton1"},
        {{"--tab", "Stereo", "--set", "ModeRadio=2", sound, sound, "--out", soundOut}, "not a value for ModeRadio"},
        {{"--tab", "Threads", "--set", "ThreadFreqBar=11", sound, "--out", soundOut}, "not a value for ThreadFreqBar"},
        {{"--tab", "Fourie", "--set", "FourieRangeLabel=1", sound, "--out", out},
         "FourieRangeLabel (TLabel) cannot be set"},
        {{"--tab", "Vibrations", "--set", "ThreadRangeEdit=0", sound, "--out", soundOut},
         "ThreadRangeEdit is a control of the \"Threads\" tab, not of \"Vibrations\""},
        {{"--tab", "Fourie", "--set", "FiltMedianXEdit=3", sound, "--out", out},
         "FiltMedianXEdit is a control of the \"Filters\" tab, not of \"Fourie\""},
        {{"--tab", "Fourie", "--batch", "--set", "MusicalPack=10", sound},
         "MusicalPack is a control of the \"Musical\" tab"},
        {{"--list-controls", "Stereo", "--set", "FourieSizes=512"}, "FourieSizes is a control of the \"Fourie\" tab"},
        {{"--list-tabs", "--tab", "Fourie"}, "cannot be combined"},
        {{"--tab", "Morphing", "--batch", sound}, "the \"Morphing\" tab has no batch"},
        {{"--tab", "Fourie", "--batch", sound, "--out", out}, "--out and --out2 are not for it"},
        {{"--tab", "Fourie", "--batch"}, "--batch needs at least one source file"},
        {{"--list-tabs", "--batch"}, "--batch is only for a conversion"},
        {{"--list-controls", "Nowhere"}, "unknown tab \"Nowhere\""},
        {{"--tab", "Fourie", "--out-dir", out, sound, "--out", out}, "are only for --batch"},
        {{"--tab", "Fourie", "--batch", "--null", sound}, "--null is only for --files-from"},
        {{"--tab", "Fourie", "--batch", "--summary", "xml", sound}, "--summary takes json, not \"xml\""},
        {{"--tab", "Fourie", "--batch", "--files-from"}, "--files-from needs a value"},
    };
    for (const auto& c : cases) {
        const TCliResult run = Run(c.Args);
        // Status 2 sets a wrong command apart from a conversion that failed, which gives 1.
        EXPECT_EQ(run.Status, 2) << c.Reason << "\n" << run.Err;
        const std::string firstLine = run.Err.substr(0, run.Err.find('\n'));
        // rfind with position 0 can match only at the start, so this is a test for the prefix.
        EXPECT_EQ(firstLine.rfind("tonalux-cli: ", 0), 0u) << run.Err;
        EXPECT_NE(firstLine.find(c.Reason), std::string::npos) << firstLine;
        // Comparing all of standard error proves that a usage error prints its reason and the
        // pointer and nothing else, such as a second reason or the full help.
        EXPECT_EQ(run.Err, firstLine + "\nTry 'tonalux-cli --help'.\n");
        // Both names are checked after each case, whichever the case used, since all cases share
        // them.
        EXPECT_FALSE(std::filesystem::exists(out)) << c.Reason;
        EXPECT_FALSE(std::filesystem::exists(soundOut)) << c.Reason;
    }
}

TEST_F(CliTest, HelpPrintsTheUsageAndVersionTheBuildsVersion)
{
    // Help that was asked for is a result: it goes to standard output with status 0, and standard
    // error stays empty.
    const TCliResult help = Run({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Out.rfind("usage: tonalux-cli --tab CAPTION", 0), 0u) << help.Out;
    EXPECT_EQ(help.Err, "");
    // The lines the tab table writes: its tabs by kind, the tab with two results, a tab's own note.
    for (const char* lines :
         {"  SOURCE [SOURCE2]    one source; two for \"Morphing\" and \"Inverse Envelopes\", the left and the right\n"
          "                      sound for \"Stereo\", none for \"Models\" and \"Physical Models\"\n"
          "  --out FILE          the result file; --out2 FILE the frequency picture of \"Envelopes\"; its\n"
          "                      extension names",
          "  --summary json      a JSON object on standard output for each source as it ends, then the totals\n"
          "  --set ConvolutionWindowLabel=FILE  the short WAV file \"Convolution\" cuts its window from\n"
          "\nExit status: "})
        EXPECT_NE(help.Out.find(lines), std::string::npos) << lines;

    // Whatever else the line holds, as a user adds it to a command that fails.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, std::vector<std::string>{"--tab", "Nowhere", "--version"}}) {
        // The second command names an unknown tab, which alone would end with status 2. The
        // version still wins, so it is acted on before the other arguments are judged.
        const TCliResult version = Run(args);
        EXPECT_EQ(version.Status, 0) << version.Err;
        // The expected text comes from the build's own version macro, so a new version needs no
        // change here.
        EXPECT_EQ(version.Out, std::string("tonalux-cli ") + TONALUX_PROJECT_VERSION + "\n");
        EXPECT_EQ(version.Err, "");
    }
}

TEST_F(CliTest, ListingsShowTheTabsAndTheControlsOfATab)
{
    const TCliResult tabs = Run({"--list-tabs"});
    ASSERT_EQ(tabs.Status, 0) << tabs.Err;
    // The tabs the window has always had, in their order; a new one comes after them.
    EXPECT_EQ(tabs.Out.rfind("Fourie\nInverse Fourie\nMusical\nStereo\nFilters\nThreads\nVibrations\nMorphing\n"
                             "Convolution\nModels\nPhysical Models\nShuffle\nEnvelopes\nInverse Envelopes\n",
                             0),
              0u)
        << tabs.Out;

    // The listing shows the controls after the settings have been applied. Its rows are name,
    // class and value divided by tabs, with the items added for a choice. "Add silence" is the
    // second item and items count from 0, so the value listed is 1.
    const TCliResult stereo = Run({"--list-controls", "Stereo", "--set", "ModeRadio=Add silence"});
    ASSERT_EQ(stereo.Status, 0) << stereo.Err;
    EXPECT_NE(stereo.Out.find("ModeRadio\tTRadioGroup\t1\tLoop | Add silence\n"), std::string::npos) << stereo.Out;
    EXPECT_NE(stereo.Out.find("PauseEdit\tTEdit\t0\n"), std::string::npos) << stereo.Out;
    EXPECT_NE(stereo.Out.find("SpeedButton1\tTSpeedButton\t1\n"), std::string::npos) << stereo.Out;
    // FourieSizes belongs to the Fourie tab, so finding it here would mean that the listing is not
    // limited to the tab asked for.
    EXPECT_EQ(stereo.Out.find("FourieSizes"), std::string::npos) << "only the tab's own and the common controls";
}

TEST_F(CliTest, SetRunsTheHandlersOfAUsersChangeInTheOrderGiven)
{
    // While Synchro is ticked, a smoothing edit's change handler copies it to its partner.
    const TCliResult synchro = Run({"--list-controls", "Filters", "--set", "FrontSmoothEdit1=0.3"});
    ASSERT_EQ(synchro.Status, 0) << synchro.Err;
    EXPECT_NE(synchro.Out.find("FrontSmoothEdit2\tTEdit\t0.3\n"), std::string::npos) << synchro.Out;

    // The order matters: Synchro is unticked first, so the later edit is not copied. Set the other
    // way round, 0.7 would reach FrontSmoothEdit2 before the link was cut.
    const TCliResult apart =
        Run({"--list-controls", "Filters", "--set", "SmoothFilterSynchroCheck=no", "--set", "FrontSmoothEdit1=0.7"});
    ASSERT_EQ(apart.Status, 0) << apart.Err;
    EXPECT_NE(apart.Out.find("FrontSmoothEdit1\tTEdit\t0.7\n"), std::string::npos) << apart.Out;
    // The partner keeps the 0.1 it had before the command.
    EXPECT_NE(apart.Out.find("FrontSmoothEdit2\tTEdit\t0.1\n"), std::string::npos) << apart.Out;
}
