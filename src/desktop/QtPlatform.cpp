/*
 * Carries out the toolkit's platform calls with Qt: dialogs, clipboard, timers, form windows and
 * event loops. Windows and timers are kept in maps keyed by the address of their form or timer,
 * and are created on first use. A modal form and the main form each run in a local QEventLoop,
 * which EndModal or HideForm quits. Posted functions pass through m_calls, which PollEscape holds
 * back while it pumps input.
 */
#include "desktop/QtPlatform.h"
#include "desktop/ControlMirror.h"
#include "desktop/FileFilter.h"
#include "desktop/FormWindow.h"
#include "desktop/InputGate.h"
#include "desktop/PostedCalls.h"
#include "toolkit/Application.h"
#include "toolkit/AudioDevice.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Form.h"
#include "toolkit/ModalResult.h"
#include "toolkit/PosixServices.h"
#include "toolkit/Timer.h"
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

// Button sets not listed here, MB_OK among them, show a single Ok button.
QMessageBox::StandardButtons ButtonsOf(unsigned flags)
{
    switch (flags & MB_BUTTONMASK) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(unsigned flags)
{
    switch (flags & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Whatever is not Ok, Yes or No is reported as IDCANCEL, so a box without a Cancel button can
// still give that answer.
int AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

void CentreOnScreen(QWidget& window)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect area = screen->availableGeometry();
    // A 400 by 300 window on a 1920 by 1080 area at the origin: the centre is (959, 539), less
    // (200, 150), so it moves to (759, 389).
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

} // namespace

TQtPlatform::TQtPlatform(TAudioFactory audio)
    : m_audio(std::move(audio)), m_gate(std::make_unique<TInputGate>()), m_calls(std::make_unique<TPostedCalls>())
{
    // The program's end is tied to the main form instead: hiding it quits the loop in RunMainLoop.
    QApplication::setQuitOnLastWindowClosed(false);
}

TQtPlatform::~TQtPlatform()
{
    // Timers go first, so none is left to fire into the program once the windows are being
    // destroyed.
    m_timers.clear();
    m_windows.clear();
}

int TQtPlatform::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    QMessageBox box(IconOf(flags), ToQt(caption), ToQt(text), ButtonsOf(flags), QApplication::activeWindow());
    int answer = box.exec();
    return AnswerOf(answer);
}

void TQtPlatform::ShowException(const std::string& title, const std::string& message)
{
    MessageBox(message, title, MB_OK | MB_ICONERROR);
}

bool TQtPlatform::ExecuteFileDialog(TFileDialog& dialog)
{
    QFileDialog qt(QApplication::activeWindow(), ToQt(dialog.Title));
    bool save = dialog.DialogKind() == TFileDialog::dkSave;
    qt.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // With multiple selection ofFileMustExist is not consulted, as ExistingFiles demands existing
    // files anyway.
    if (save)
        qt.setFileMode(QFileDialog::AnyFile);
    else if (dialog.Options & ofAllowMultiSelect)
        qt.setFileMode(QFileDialog::ExistingFiles);
    else
        qt.setFileMode(dialog.Options & ofFileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (save && !(dialog.Options & ofOverwritePrompt))
        qt.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters = QtNameFilters(dialog.FilterEntries());
    if (!filters.isEmpty()) {
        qt.setNameFilters(filters);
        // FilterIndex counts from 1, so 2 selects filters[1]. An index of 0 or one past the list
        // leaves the dialog's own first choice.
        int index = dialog.FilterIndex - 1;
        if (index >= 0 && index < filters.size())
            qt.selectNameFilter(filters[index]);
    }
    // The suffix follows the chosen filter: "x" saved under "PNG" becomes "x.png".
    // A file to open is taken by its name as typed.
    if (save) {
        qt.setDefaultSuffix(ToQt(dialog.DefaultExtFor(dialog.FilterIndex)));
        QObject::connect(&qt, &QFileDialog::filterSelected, &qt, [&](const QString& filter) {
            qt.setDefaultSuffix(ToQt(dialog.DefaultExtFor(static_cast<int>(filters.indexOf(filter)) + 1)));
        });
    }
    QFileInfo name(ToQt(dialog.FileName));
    // InitialDir takes precedence. Otherwise the folder of FileName is used, but only if it
    // exists.
    if (!dialog.InitialDir.empty())
        qt.setDirectory(ToQt(dialog.InitialDir));
    else if (!dialog.FileName.empty() && name.dir().exists())
        qt.setDirectory(name.absolutePath());
    if (!dialog.FileName.empty())
        qt.selectFile(name.fileName());
    // Nothing has been written to the model up to here, so a cancelled dialog leaves FileName,
    // Files and FilterIndex as they were.
    if (qt.exec() != QDialog::Accepted)
        return false;
    QStringList chosen = qt.selectedFiles();
    if (chosen.isEmpty())
        return false;
    dialog.FileName = FromQt(chosen.front());
    dialog.Files.clear();
    for (const QString& file : chosen)
        dialog.Files.push_back(FromQt(file));
    // Back to counting from 1. When there were no filters indexOf gives -1 and the old FilterIndex
    // stays.
    int filter = filters.indexOf(qt.selectedNameFilter());
    if (filter >= 0)
        dialog.FilterIndex = filter + 1;
    return true;
}

int TQtPlatform::PopupMenu(const std::vector<std::string>& items)
{
    QMenu menu;
    // Each entry carries its position counted from 1, which leaves 0 to mean that the menu was
    // dismissed: choosing the third item returns 3.
    for (std::size_t i = 0; i < items.size(); ++i)
        menu.addAction(ToQt(items[i]))->setData(static_cast<int>(i + 1));
    QAction* chosen = menu.exec(QCursor::pos());
    return chosen ? chosen->data().toInt() : 0;
}

bool TQtPlatform::ClipboardHasBitmap()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

bool TQtPlatform::ClipboardGetBitmap(QImage& image)
{
    if (!ClipboardHasBitmap())
        return false;
    QImage picture = QGuiApplication::clipboard()->image();
    // The clipboard can announce an image that then fails to decode. The caller's image is
    // assigned only on success.
    if (picture.isNull())
        return false;
    image = picture;
    return true;
}

void TQtPlatform::ClipboardSetBitmap(const QImage& image)
{
    QGuiApplication::clipboard()->setImage(image);
}

void TQtPlatform::Beep()
{
    QApplication::beep();
}

bool TQtPlatform::PollEscape()
{
    // Override cursors stack, so each one set needs one restore. The flag keeps repeated polls in
    // one long run from piling them up.
    if (!m_busyCursor) {
        // Busy until the handler returns to the event loop, where the held calls run.
        m_busyCursor = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_calls->Post([this] {
            m_busyCursor = false;
            QApplication::restoreOverrideCursor();
        });
    }
    // Set around the pump so that no timer handler runs in the middle of the handler that is
    // polling. The hold does the same for posted calls, including the cursor's restore posted
    // above.
    m_polling = true;
    m_calls->SetHeld(true);
    bool escape = m_gate->Pump();
    m_calls->SetHeld(false);
    m_polling = false;
    return escape;
}

void TQtPlatform::ProcessMessages()
{
    m_gate->Pump();
}

void TQtPlatform::Post(std::function<void()> fn)
{
    m_calls->Post(std::move(fn));
}

void TQtPlatform::StartTimer(TTimer& timer)
{
    auto& qt = m_timers[&timer];
    if (!qt)
        qt = std::make_unique<QTimer>();
    // A timer that is started again reuses its QTimer. Without dropping the old connection, Fire
    // would run twice for each timeout.
    qt->disconnect();
    QObject::connect(qt.get(), &QTimer::timeout, [this, &timer] {
        // A tick during the Esc poll is skipped, not stored. The QTimer repeats, so the next
        // interval brings another.
        if (!m_polling)
            Application->Dispatch([&] { timer.Fire(); });
    });
    qt->start(timer.Interval());
}

void TQtPlatform::StopTimer(TTimer& timer)
{
    // Destroying the QTimer stops it and drops its connection, so the reference to timer captured
    // there is no longer used.
    m_timers.erase(&timer);
}

TFormWindow& TQtPlatform::WindowOf(TForm& form)
{
    // A first lookup inserts a null pointer, which marks the window as still to be built. The
    // position is applied only then, so later shows keep the window where the user left it.
    auto& window = m_windows[&form];
    if (!window) {
        window = std::make_unique<TFormWindow>(form);
        // A position of (0, 0) is taken as not set, and such a form is centred too.
        if (form.Position() == poScreenCenter || (form.Left() == 0 && form.Top() == 0))
            CentreOnScreen(*window);
        else
            window->move(form.Left(), form.Top());
    }
    return *window;
}

TRect TQtPlatform::AvailableScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    // The right and bottom edges lie one past the last pixel: an area 1920 wide from 0 gives 1920,
    // where QRect::right() would give 1919.
    return Rect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
}

void TQtPlatform::ShowForm(TForm& form)
{
    TFormWindow& window = WindowOf(form);
    window.setWindowModality(form.Modal() ? Qt::ApplicationModal : Qt::NonModal);
    if (form.WindowState() == wsMaximized) {
        // Without a window manager nothing maximises: the screen's area stands in.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
    } else {
        window.show();
    }
    window.LayoutChildren();
}

void TQtPlatform::HideForm(TForm& form)
{
    auto it = m_windows.find(&form);
    if (it != m_windows.end())
        it->second->hide();
    // m_mainLoop is null outside RunMainLoop, so hiding the main form earlier only hides it.
    if (&form == m_mainForm && m_mainLoop)
        m_mainLoop->quit();
}

void TQtPlatform::BringToFront(TForm& form)
{
    TFormWindow& window = WindowOf(form);
    if (!window.isVisible())
        return;
    window.raise();
    window.activateWindow();
}

void TQtPlatform::RunModal(TForm& form)
{
    // EndModal may have come before this call. Its mark is used up here, and the form returns at
    // once instead of waiting for an end that has already happened.
    if (m_modalEnded.erase(&form))
        return;
    // With no window in sight the user could not close the form, and the loop would have nothing
    // to end it.
    if (!WindowOf(form).isVisible())
        return;
    QEventLoop loop;
    // The map points at a loop on this stack frame, so the entry must be erased before returning.
    // Nested modal forms each have their own entry.
    m_modalLoops[&form] = &loop;
    loop.exec();
    m_modalLoops.erase(&form);
}

void TQtPlatform::EndModal(TForm& form)
{
    auto it = m_modalLoops.find(&form);
    // When no loop runs for the form yet, a mark is left for RunModal to find.
    if (it != m_modalLoops.end())
        it->second->quit();
    else
        m_modalEnded[&form] = true;
}

void TQtPlatform::RunMainLoop(TForm& mainForm)
{
    m_mainForm = &mainForm;
    // If the main form was hidden before the loop started, HideForm had no loop to quit, so
    // waiting here would never end.
    if (!WindowOf(mainForm).isVisible())
        return;
    QEventLoop loop;
    m_mainLoop = &loop;
    loop.exec();
    m_mainLoop = nullptr;
}

bool TQtPlatform::OpenURL(const std::string& url)
{
    // fromUserInput also accepts an address typed without its scheme.
    return QDesktopServices::openUrl(QUrl::fromUserInput(ToQt(url)));
}

std::string TQtPlatform::TempFolder()
{
    return PrivateTempFolder();
}

std::unique_ptr<TProcess> TQtPlatform::Launch(const std::vector<std::string>& argv)
{
    return TPosixProcess::Launch(argv);
}

std::unique_ptr<TAudioDevice> TQtPlatform::CreateAudioDevice()
{
    return m_audio ? m_audio() : nullptr;
}
