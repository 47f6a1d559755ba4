/*
 * Drives the picture viewer on a scripted platform: a generated grey picture is shown modally, and
 * the test's action sends mouse, wheel, button and resize calls while the window is open.
 * Readouts, profile pixels and rendered views are copied into locals there, so that they can still
 * be checked once the window has closed. Pixel levels follow simple formulas of the position, so
 * expected values can be worked out by hand. Rows count from the top in a bitmap but from the
 * bottom in readouts and saved curves, and many expected numbers depend on that flip.
 */
#include "core/Block.h"
#include "signals/PictureSignal.h"
#include "support/TempFolder.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"
#include "support/ScriptedPlatform.h"
#include "toolkit/PicturePart.h"
#include "ui/tlimage.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

// A picture whose pixel (x, y from the top) has grey level grey(x, y).
std::unique_ptr<TBitmap> GreyPicture(int width, int height, const std::function<int(int, int)>& grey)
{
    auto bitmap = std::make_unique<TBitmap>(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = bitmap->ScanLine(y);
        for (int x = 0; x < width; ++x) {
            const auto g = static_cast<std::uint32_t>(grey(x, y));
            // The same level goes into red, green and blue under full alpha, so 128 becomes
            // 0xFF808080. A level outside 0 to 255 would run into the neighbouring channels.
            row[x] = 0xFF000000u | g << 16 | g << 8 | g;
        }
    }
    return bitmap;
}

// The "[c,r]" of a readout.
std::string Coordinates(const std::string& readout)
{
    // Cuts "640 X 480  [100,50]  grey 0" down to "[100,50]"; a readout without coordinates gives
    // an empty string.
    const auto open = readout.find('[');
    return open == std::string::npos ? "" : readout.substr(open, readout.find(']') - open + 1);
}

// Grey (3x + 5y) mod 256: neighbours differ.
int Ramp(int x, int y)
{
    return (3 * x + 5 * y) % 256;
}

bool IsBlue(TColor c)
{
    return c == clBlue;
}

class ImageViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The platform is in place before the window is built and is taken away only after the
        // window is gone. The profile sizes are fixed here because the expected bar positions are
        // worked out from them.
        SetPlatform(&platform);
        view = std::make_unique<TImageForm>();
        view->HorImage.SetBounds(0, 0, 300, 90);
        view->VerImage.SetBounds(0, 0, 105, 300);
    }
    void TearDown() override
    {
        view.reset();
        SetPlatform(nullptr);
    }

    // Shows the picture with Image1 of w × h on screen; action runs while it is open.
    void Show(std::unique_ptr<TBitmap> bitmap, int w, int h, const std::function<void()>& action,
              double timeScale = 0.0, double freqScale = 0.0)
    {
        // The action is queued before ShowPicture because that call runs the modal loop and
        // returns only when the window has closed. Scales left at 0.0 mean a picture without time
        // and frequency.
        picture.SetBitmapAndScales(std::move(bitmap), timeScale, freqScale);
        view->Image1.SetBounds(0, 0, w, h);
        platform.PushModal([&](TForm&) { action(); });
        view->ShowPicture(picture);
    }

    // A press and a release in one place.
    void Click(TMouseButton button, int x, int y)
    {
        view->Image1.MouseDown(button, 0, x, y);
        view->Image1.MouseUp(button, 0, x, y);
    }

    std::string Readout(int x, int y)
    {
        // The left button is given as held, yet without a MouseDown before it the move only
        // updates the readout and does not pan.
        view->Image1.MouseMove(ssLeft, x, y);
        return view->Label1.Caption();
    }

    TScriptedPlatform platform;
    TempFolder folder;
    PictureSignal picture{nullptr};
    std::unique_ptr<TImageForm> view;
};

TEST_F(ImageViewTest, TheWindowIsMaximisedAndModalWithTheEnvelopeDialog)
{
    EXPECT_EQ(view->Caption(), "Bitmap view");
    EXPECT_EQ(view->WindowState(), wsMaximized);
    EXPECT_EQ(view->Image1.Hint(), "Click to save an envelope");
    EXPECT_TRUE(view->EscButton.Cancel());
    EXPECT_EQ(view->SaveDialog1.Filter, "Envelope files (*.env)|*.env");
    EXPECT_EQ(view->SaveDialog1.FileName, "envelope");
    bool modal = false;
    Show(GreyPicture(4, 4, [](int, int) { return 0; }), 40, 40, [&] {
        modal = view->Modal();
        view->EscButton.Click();
    });
    EXPECT_TRUE(modal);
    EXPECT_TRUE(platform.ShownForms().empty());
}

struct CursorCase {
    const char* name;
    int W, H; // picture
    int w, h; // Image1 on screen
    int x, y; // mouse
    const char* coordinates; // "" when only the size shows
};

class ImageCursorTest : public ImageViewTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(ImageCursorTest, ThePixelIsClampedToThePictureAndNothingFails)
{
    const CursorCase c = GetParam();
    std::string text;
    Show(GreyPicture(c.W, c.H, [](int, int) { return 255; }), c.w, c.h, [&] { text = Readout(c.x, c.y); });
    EXPECT_EQ(text, std::to_string(c.W) + " X " + std::to_string(c.H) + c.coordinates);
    EXPECT_TRUE(platform.Messages.empty());
}

// On 80 × 40 each pixel of the 8 × 4 picture covers 10 × 10 on screen, so (80, 40) lies one past
// the end and is held at column 7, bottom row 0. The INT_MAX and INT_MIN cases would overflow if
// the position were scaled in int before it is clamped. A widget of size 0 leaves nothing to
// divide by, so only the picture's size shows. In the widest case 299 × 30000 / 300 gives column
// 29900.
INSTANTIATE_TEST_SUITE_P(
    Positions, ImageCursorTest,
    ::testing::Values(CursorCase{"AboveLeft", 8, 4, 80, 40, -5, -5, "  [0,3]  grey 255"},
                      CursorCase{"BottomRightCorner", 8, 4, 80, 40, 80, 40, "  [7,0]  grey 255"},
                      CursorCase{"FarOutside", 8, 4, 80, 40, INT_MAX, INT_MIN, "  [7,3]  grey 255"},
                      CursorCase{"FarOutsideTheOtherWay", 8, 4, 80, 40, INT_MIN, INT_MAX, "  [0,0]  grey 255"},
                      CursorCase{"NoWidget", 8, 4, 0, 0, 3, 3, ""},
                      CursorCase{"OnePixel", 1, 1, 80, 40, 40, 20, "  [0,0]  grey 255"},
                      CursorCase{"OneColumn", 1, 50, 80, 100, 79, 0, "  [0,49]  grey 255"},
                      CursorCase{"LargerThanTheScreen", 30000, 2, 300, 2, 299, 1, "  [29900,0]  grey 255"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageViewTest, PixelForPixelTheImageTakesThePicturesSizeAndTheMouseItsPixel)
{
    view->ActualSizeCheckBox.Click();
    std::string text;
    int width = 0;
    Show(GreyPicture(1000, 600, [](int, int) { return 0; }), 300, 200, [&] {
        width = view->Image1.Width();
        // Without scaling a mouse position is a pixel: (700, 100) is column 700 and row 600 - 1 -
        // 100 = 499 from the bottom.
        text = Readout(700, 100);
    });
    EXPECT_EQ(width, 1000);
    EXPECT_FALSE(view->Image1.Stretch());
    EXPECT_EQ(view->ImageBox.ScrollPos().x, 0) << "opened at the bottom left";
    EXPECT_EQ(view->ImageBox.ScrollPos().y, 600);
    EXPECT_EQ(text, "1000 X 600  [700,499]  grey 0");
    view->ActualSizeCheckBox.Click();
    EXPECT_TRUE(view->Image1.Stretch());
    EXPECT_EQ(view->Image1.Align(), alClient);
}

TEST_F(ImageViewTest, TheReadoutGivesTimeFrequencyPixelAndGreyLevel)
{
    // An analysis of blocks of 1024 at 44100 Hz: columns 512 frames apart.
    auto bitmap = GreyPicture(640, 480, [](int x, int y) { return x == 100 && y == 480 - 50 - 1 ? 128 : 0; });
    // Mouse row 429 is row 480 - 1 - 429 = 50 from the bottom. That gives 100 × 512 / 44100 =
    // 1.161 s and 50 × 44100 / 1024 = 2153 Hz. Only this pixel has level 128, so the grey value
    // confirms that the right one was read.
    std::string scaled, plain;
    Show(
        std::move(bitmap), 640, 480, [&] { scaled = Readout(100, 429); }, 512.0 / 44100, 44100.0 / 1024);
    EXPECT_EQ(scaled, "640 X 480    1.161 sec    2153 Hz  [100,50]  grey 128");
    Show(GreyPicture(640, 480, [](int, int) { return 0; }), 640, 480, [&] { plain = Readout(100, 429); });
    EXPECT_EQ(plain, "640 X 480  [100,50]  grey 0") << "a picture from a file has no scales";
}

TEST_F(ImageViewTest, ProfilesShowTheRowAndColumnAndAOneColumnPictureOneBar)
{
    // Three columns: 300 / 2 = 150 pixels apart, white in the middle column only.
    TColor middleTop = clNone, leftTop = clNone;
    Show(GreyPicture(3, 300, [](int x, int) { return x == 1 ? 255 : 0; }), 3, 300, [&] {
        Readout(1, 10);
        middleTop = view->HorImage.Canvas()->Pixels(150, 5);
        leftTop = view->HorImage.Canvas()->Pixels(2, 5);
    });
    EXPECT_TRUE(IsBlue(middleTop)) << "the white pixel's bar reaches the top";
    EXPECT_FALSE(IsBlue(leftTop));

    TColor bar = clNone;
    // Bars are spaced by the width over one less than the number of values, which is 0 for a
    // single column; its bar goes to 300 / 2 = 150 instead.
    Show(GreyPicture(1, 50, [](int, int) { return 255; }), 80, 100, [&] {
        Readout(0, 0);
        bar = view->HorImage.Canvas()->Pixels(150, 45);
    });
    EXPECT_TRUE(IsBlue(bar)) << "one value is one bar in the middle";
}

TEST_F(ImageViewTest, ManyValuesPerPixelShowTheBrightestOfEachShare)
{
    // A column of 4000 pixels in a profile 400 high: one white pixel among every ten.
    TColor brightest = clNone;
    Show(GreyPicture(1, 4000, [](int, int y) { return y % 10 == 3 ? 255 : 0; }), 10, 400, [&] {
        // Each of the 400 profile rows stands for 4000 / 400 = 10 values, one of them white. Only
        // the brightest of the ten takes the bar to the left edge; an average of about 25 would
        // stop far short of x = 5.
        view->VerImage.SetBounds(0, 0, 105, 400);
        Readout(5, 200);
        brightest = view->VerImage.Canvas()->Pixels(5, 200);
    });
    EXPECT_TRUE(IsBlue(brightest)) << "every profile row reaches the left edge";
}

TEST_F(ImageViewTest, ProfilesOfTheLastPictureAreClearedWhenShown)
{
    // The top row, which the window also profiles when it appears; a bar at x = 100.
    TColor first = clNone, second = clNone;
    // Four values on 300 pixels stand 300 / 3 = 100 apart, so x = 100 is the second bar. Both
    // pictures use the same window, and a bar left over from the white one would show under the
    // black one.
    Show(GreyPicture(4, 4, [](int, int) { return 255; }), 300, 40, [&] {
        Readout(150, 5);
        first = view->HorImage.Canvas()->Pixels(100, 5);
    });
    // A black picture draws its profile on the bottom edge.
    Show(GreyPicture(4, 4, [](int, int) { return 0; }), 300, 40, [&] {
        Readout(150, 5);
        second = view->HorImage.Canvas()->Pixels(100, 5);
    });
    EXPECT_TRUE(IsBlue(first));
    EXPECT_FALSE(IsBlue(second));
}

TEST_F(ImageViewTest, AResizedProfileIsDrawnAgainUnderTheLastMousePosition)
{
    TColor bar = clNone;
    Show(GreyPicture(4, 4, [](int, int) { return 255; }), 300, 40, [&] {
        Readout(150, 5);
        // No mouse move follows the resize, so the redraw has to use the last position, (150, 5).
        view->HorImage.SetBounds(0, 0, 600, 90);
        bar = view->HorImage.Canvas()->Pixels(200, 5);
    });
    // Four values 200 pixels apart now.
    EXPECT_TRUE(IsBlue(bar));
}

// command is the menu entry: 1 saves the row, 2 the column. values are grey levels; the file holds
// them divided by 256, so 96 is saved as 0.375.
struct EnvelopeCase {
    const char* name;
    int command;
    std::vector<double> values;
};

class EnvelopeSaveTest : public ImageViewTest, public ::testing::WithParamInterface<EnvelopeCase> {};

TEST_P(EnvelopeSaveTest, TheRowOrColumnUnderTheMouseIsWritten)
{
    const EnvelopeCase c = GetParam();
    // 3 × 4 pixels; grey 64·x + 16·(rows from the bottom).
    auto bitmap = GreyPicture(3, 4, [](int x, int y) { return 64 * x + 16 * (3 - y); });
    const std::string path = folder.Path("curve.env");
    // Menu choice and file name are queued before the click that uses them. At 10 screen pixels
    // per picture pixel, (15, 15) is column 1 and row 1 from the top, so 2 from the bottom. The
    // row is 64x + 32 = 32, 96, 160; the column is 64 + 16r = 64, 80, 96, 112.
    platform.PushMenuChoice(c.command);
    platform.PushFile(path);
    // Column 1, row 2 from the bottom.
    Show(std::move(bitmap), 30, 40, [&] { Click(mbRight, 15, 15); });
    Block saved;
    ASSERT_TRUE(saved.ReadFromFile(path));
    ASSERT_EQ(saved.GetSize(), static_cast<int>(c.values.size()));
    for (int i = 0; i < saved.GetSize(); ++i)
        EXPECT_NEAR(saved[i], c.values[i] / 256, 1e-12) << i;
    // The curve is plain values by index, starting at 0 in steps of 1, and its domain is time even
    // for the frequency envelope.
    EXPECT_EQ(saved.m_dStart, 0.0);
    EXPECT_EQ(saved.m_dStep, 1.0);
    EXPECT_EQ(saved.m_eDomain, dmTime);
    EXPECT_TRUE(platform.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, EnvelopeSaveTest,
                         ::testing::Values(EnvelopeCase{"TimeEnvelopeIsTheRowFromTheLeft", 1, {32, 96, 160}},
                                           EnvelopeCase{
                                               "FrequencyEnvelopeIsTheColumnBottomFirst", 2, {64, 80, 96, 112}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageViewTest, ACancelledMenuOrDialogWritesNothing)
{
    platform.PushMenuChoice(0);
    platform.PushCancel(); // would answer a dialog, if one opened
    Show(GreyPicture(3, 4, [](int, int) { return 0; }), 30, 40, [&] { Click(mbLeft, 5, 5); });
    EXPECT_TRUE(platform.Dialogs.empty());

    // The cancel queued above has not been used, since choice 0 opened no dialog; it answers the
    // one that this choice opens.
    platform.PushMenuChoice(2);
    Show(GreyPicture(3, 4, [](int, int) { return 0; }), 30, 40, [&] { Click(mbLeft, 5, 5); });
    ASSERT_EQ(platform.Dialogs.size(), 1u);
    EXPECT_FALSE(platform.Dialogs[0].Accepted);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path("")));
}

TEST_F(ImageViewTest, AFailedOrRefusedSaveSaysSoAndLeavesTheOldFile)
{
    const std::string locked = folder.Path("locked.env");
    TempFolder::Write(locked, "mine");
    chmod(locked.c_str(), 0444);
    TempFolder::Write(folder.Path("notes.txt"), "mine");
    // Two of these files exist and two do not: a refused save must neither change the one nor
    // create the other. A name that does not end in .env is refused whether or not the file is
    // there, and mode 0444 makes the last one read-only.
    const struct {
        std::string Path;
        std::string Message;
    } cases[] = {
        {folder.Path("no-such-folder/curve.env"), "Can not create " + folder.Path("no-such-folder/curve.env")},
        {folder.Path("notes.txt"), "Can not save " + folder.Path("notes.txt") + ": a curve is saved as .env"},
        {folder.Path("curve.bmp"), "Can not save " + folder.Path("curve.bmp") + ": a curve is saved as .env"},
        {locked, locked + " is read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        const bool existed = std::filesystem::exists(c.Path);
        platform.PushMenuChoice(1);
        platform.PushFile(c.Path);
        Show(GreyPicture(3, 4, [](int, int) { return 0; }), 30, 40, [&] { Click(mbLeft, 5, 5); });
        EXPECT_TRUE(platform.HasMessage("Error", c.Message));
        ASSERT_EQ(std::filesystem::exists(c.Path), existed);
        if (existed) {
            EXPECT_EQ(TempFolder::Read(c.Path), "mine");
        }
    }
}

TEST_F(ImageViewTest, TheWheelZoomsAroundTheMouseAndTheReadoutNamesThePixelShown)
{
    Show(GreyPicture(160, 120, Ramp), 400, 300, [&] {
        // The turns zoom in at one point, then in and out at a second and in at a third, so the
        // fixed point must hold from a view that is already shifted as well as from the full one.
        const struct {
            int X, Y, Delta;
        } turns[] = {{50, 60, 120}, {50, 60, 360}, {300, 250, 240}, {300, 250, -120}, {10, 290, 480}};
        for (const auto& t : turns) {
            const std::string before = Coordinates(Readout(t.X, t.Y));
            view->Image1.MouseWheel(0, t.Delta, t.X, t.Y);
            EXPECT_EQ(Coordinates(Readout(t.X, t.Y)), before) << t.X << "," << t.Y << " by " << t.Delta;
        }
        ASSERT_FALSE(view->ViewPart().Whole());
        // Zoomed far in, each readout names the pixel the view shows there, with its grey.
        ASSERT_TRUE(view->Image1.Part());
        const QImage shown =
            RenderPart(view->Image1.Picture().Image(), *view->Image1.Part(), 400, 300, QRect(0, 0, 400, 300), cmGrey);
        for (int y = 0; y < 300; y += 7)
            for (int x = 0; x < 400; x += 11) {
                const std::string text = Readout(x, y);
                int c = -1, r = -1, grey = -1;
                // Reading starts at the bracket because the size before it holds numbers too. r
                // counts from the bottom, so the bitmap row is 119 - r; [10,0] is row 119 with
                // level (30 + 595) mod 256 = 113.
                ASSERT_EQ(std::sscanf(text.c_str() + text.find('['), "[%d,%d]  grey %d", &c, &r, &grey), 3) << text;
                EXPECT_EQ(grey, Ramp(c, 119 - r));
                EXPECT_EQ(static_cast<int>(shown.pixel(x, y) & 0xFF), grey) << x << "," << y;
            }
    });
}

TEST_F(ImageViewTest, ADragPansWithTheMouseAndOffersNoEnvelope)
{
    platform.PushMenuChoice(1); // taken only if a menu opened
    std::string grabbed, dropped;
    Show(GreyPicture(160, 120, Ramp), 400, 300, [&] {
        // Zoomed in first, because a view that shows the whole picture has nothing to pan. The
        // drag goes 60 right and 40 up in two moves, and the pixel found at (260, 110) must be the
        // one grabbed at (200, 150).
        view->Image1.MouseWheel(0, 480, 200, 150);
        grabbed = Coordinates(Readout(200, 150));
        view->Image1.MouseDown(mbLeft, ssLeft, 200, 150);
        view->Image1.MouseMove(ssLeft, 230, 130);
        view->Image1.MouseMove(ssLeft, 260, 110);
        view->Image1.MouseUp(mbLeft, 0, 260, 110);
        dropped = Coordinates(Readout(260, 110));
    });
    EXPECT_EQ(dropped, grabbed) << "the pixel grabbed stays under the mouse";
    EXPECT_TRUE(platform.Dialogs.empty());
}

TEST_F(ImageViewTest, FitShowsAllAndTheAxesFollowTheZoom)
{
    // An analysis's scales: 0.01 s a column, 50 Hz a row.
    view->TimeAxis.SetBounds(0, 0, 448, 18);
    view->FreqAxis.SetBounds(0, 0, 48, 300);
    QImage fitted, zoomed, refitted;
    std::string corner;
    Show(
        GreyPicture(160, 120, Ramp), 400, 300,
        [&] {
            // A QImage copy keeps its content when the axis is drawn again, so the three states
            // can be compared after the window has closed.
            fitted = view->TimeAxis.Picture().Image();
            view->Image1.MouseWheel(0, 600, 300, 100);
            zoomed = view->TimeAxis.Picture().Image();
            view->FitButton.Click();
            refitted = view->TimeAxis.Picture().Image();
            corner = Coordinates(Readout(0, 0));
            // The keys of the view menu do the same.
            EXPECT_TRUE(view->PressShortCut({VK_OEM_PLUS, true}));
            EXPECT_FALSE(view->ViewPart().Whole());
            EXPECT_TRUE(view->PressShortCut({'0', true}));
        },
        0.01, 50.0);
    EXPECT_TRUE(view->TimeAxis.Visible());
    EXPECT_TRUE(view->FreqAxis.Visible());
    EXPECT_NE(zoomed, fitted);
    EXPECT_EQ(refitted, fitted);
    EXPECT_TRUE(view->ViewPart().Whole());
    EXPECT_EQ(corner, "[0,119]");
    // A picture from a file has no scales and no axes.
    Show(GreyPicture(16, 12, Ramp), 400, 300, [] {});
    // The same window has just shown both axes, so a picture without scales has to hide them
    // again.
    EXPECT_FALSE(view->TimeAxis.Visible());
    EXPECT_FALSE(view->FreqAxis.Visible());
}

TEST_F(ImageViewTest, AColourMapChangesWhatShowsButNoPixelOrSavedEnvelope)
{
    const auto picture3x4 = [] { return GreyPicture(3, 4, [](int x, int y) { return 64 * x + 16 * (3 - y); }); };
    const QImage original = picture3x4()->Image();
    std::vector<std::string> saved;
    for (int map : {cmGrey, cmViridis, cmMagma}) {
        const std::string path = folder.Path("curve" + std::to_string(map) + ".env");
        platform.PushMenuChoice(2);
        platform.PushFile(path);
        QImage shown;
        Show(picture3x4(), 30, 40, [&] {
            view->ColourMapCombo.Select(map);
            // Renders the view with the chosen map as the widget would show it. Screen pixel (15,
            // 15) lies in picture pixel (1, 1), level 64 + 32 = 96, so its colour must be the one
            // the map gives for that level.
            shown = RenderPart(view->Image1.Picture().Image(), *view->Image1.Part(), 30, 40, QRect(0, 0, 30, 40),
                               view->Image1.ColourMap());
            Click(mbLeft, 15, 15);
        });
        EXPECT_EQ(view->Image1.ColourMap(), map);
        EXPECT_EQ(shown.pixel(15, 15), ShownColour(TColourMap(map), original.pixel(1, 1)));
        // Neither the widget's picture nor the signal's bitmap may be recoloured: the map applies
        // only when drawing. Envelopes are taken from these pixels, which is why the three saved
        // files must be equal.
        EXPECT_EQ(view->Image1.Picture().Image(), original);
        EXPECT_EQ(picture.GetBitmap()->Image(), original);
        saved.push_back(TempFolder::Read(path));
    }
    EXPECT_EQ(saved[1], saved[0]);
    EXPECT_EQ(saved[2], saved[0]);
}

} // namespace
