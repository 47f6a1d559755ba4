// Files dropped from a file manager, through Qt's own drag and drop: the
// window system hands the drag to the window, which gives it to the widget
// under the cursor; wherever the files land, the form takes them.
#include "MainWindowFixture.h"
#include "support/WavWriter.h"
#include "desktop/FormWindow.h"
#include "signals/DblPictureSignal.h"
#include "signals/WaveSignal.h"
#include "ui/Startup.h"
#include "ui/TBatchForm.h"
#include "ui/tlmain.h"
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class DropTest : public TMainWindowFixture<> {
protected:
    QWidget* WidgetOf(TFormWindow& w, TControl& control) { return w.MirrorOf(&control)->Widget(); }

    // The files dragged over target's centre and let go there; whether the drop was taken.
    bool DropOn(QWidget* target, const std::vector<std::string>& files)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& file : files)
            urls.push_back(QUrl::fromLocalFile(QString::fromStdString(file)));
        data.setUrls(urls);
        QWindow* handle = target->window()->windowHandle();
        const QPoint at = target->mapTo(target->window(), target->rect().center());
        QWindowSystemInterface::handleDrag(handle, &data, at, Qt::CopyAction, Qt::LeftButton, Qt::NoModifier);
        const QPlatformDropQtResponse response =
            QWindowSystemInterface::handleDrop(handle, &data, at, Qt::CopyAction, Qt::LeftButton, Qt::NoModifier);
        QWindowSystemInterface::handleDrag(handle, nullptr, at, Qt::CopyAction, Qt::NoButton, Qt::NoModifier);
        return response.isAccepted();
    }

    std::string Wav(const std::string& name)
    {
        std::vector<std::int16_t> samples(4096);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(10000 * std::sin(i * 0.1));
        const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
        WriteWav16(path, samples, 11025, 1);
        return path;
    }
    std::string Bmp(const std::string& name, int width)
    {
        QImage picture(width, 16, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const QString path = dir.filePath(QString::fromStdString(name));
        picture.save(path, "BMP");
        return path.toStdString();
    }

    QTemporaryDir dir;
};

// An edit takes dropped text itself; files dropped on it are the window's.
TEST_F(DropTest, ASoundDroppedOnAnEditOfFourieLoadsAndLeavesTheEditAlone)
{
    Form1->PageControl1.Select(&Form1->Sheet("Fourie"));
    QCoreApplication::processEvents();
    const std::string range = Form1->FourieRange.Text();
    EXPECT_TRUE(DropOn(WidgetOf(*window, Form1->FourieRange), {Wav("tone.wav")}));
    auto* sound = dynamic_cast<WaveSignal*>(Form1->SourceSignal.get());
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GetCount(), 4096);
    EXPECT_EQ(Form1->FourieRange.Text(), range);
    EXPECT_TRUE(Form1->RenderBtn.Enabled());
    EXPECT_EQ(platform.Beeps, 0);
}

TEST_F(DropTest, TwoPicturesDroppedOnAPreviewOfMorphingAreImageOneAndImageTwo)
{
    Form1->PageControl1.Select(&Form1->Sheet("Morphing"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(DropOn(WidgetOf(*window, Form1->SrcImage), {Bmp("one.bmp", 5), Bmp("two.bmp", 7)}));
    auto* pair = dynamic_cast<DblPictureSignal*>(Form1->SourceSignal.get());
    ASSERT_NE(pair, nullptr);
    pair->m_bFirst = true;
    EXPECT_EQ(pair->GetWidth(), 5);
    pair->m_bFirst = false;
    EXPECT_EQ(pair->GetWidth(), 7);
    // One picture is not enough there: the drop only beeps.
    DropOn(WidgetOf(*window, Form1->SrcImage), {Bmp("alone.bmp", 3)});
    EXPECT_EQ(platform.Beeps, 1);
}

TEST_F(DropTest, SeveralFilesDroppedOnTheBatchDialogAreAllAdded)
{
    Form1->PageControl1.Select(&Form1->Sheet("Fourie"));
    const std::vector<std::string> sounds = {Wav("a.wav"), Wav("b.wav"), Wav("c.wav")};
    std::vector<std::string> listed;
    int shown = 0;
    QTimer::singleShot(0, [&] {
        TFormWindow& dialog = platform.WindowOf(*BatchForm);
        QWidget* list = WidgetOf(dialog, BatchForm->FilesListBox);
        EXPECT_TRUE(DropOn(list, {sounds[0], sounds[1]}));
        // Again with one of them and a picture, which a sound batch does not take.
        DropOn(list, {sounds[1], sounds[2], Bmp("p.bmp", 4)});
        listed = BatchForm->FilesListBox.Items().Items();
        shown = static_cast<QListWidget*>(list)->count();
        QTest::mouseClick(WidgetOf(dialog, BatchForm->CancelBtn), Qt::LeftButton);
    });
    QTest::mouseClick(WidgetOf(*window, Form1->BatchBtn), Qt::LeftButton);
    EXPECT_EQ(listed, sounds);
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(platform.Exceptions.empty()) << platform.Exceptions.front().Text;
}

} // namespace
