/*
 * Each case puts a classic "description|patterns" string into a TOpenDialog, whose FilterEntries
 * feed QtNameFilters, and compares the whole resulting list, order included.
 */
#include "desktop/FileFilter.h"
#include <gtest/gtest.h>

namespace {

struct TFilterCase {
    const char* Filter;
    QStringList Expected;
};

class FileFilterTest : public testing::TestWithParam<TFilterCase> {};

TEST_P(FileFilterTest, ClassicFilterBecomesQtNameFilters)
{
    TOpenDialog dialog;
    dialog.Filter = GetParam().Filter;
    EXPECT_EQ(QtNameFilters(dialog.FilterEntries()), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, FileFilterTest,
    testing::Values(TFilterCase{"Sound files|*.wav;*.mp3", {"Sound files (*.wav *.WAV *.mp3 *.MP3)"}},
                    // The description's own parentheses give way to the full list; an empty pattern is dropped.
                    TFilterCase{"Bitmaps (*.bmp)|*.bmp;|JPEG Images (*.jpg)|*.jpg;*.jpeg",
                                {"Bitmaps (*.bmp *.BMP)", "JPEG Images (*.jpg *.JPG *.jpeg *.JPEG)"}},
                    TFilterCase{"All|*.*", {"All (*.*)"}}, TFilterCase{"", {}}, TFilterCase{"Nothing|", {}}));

} // namespace
