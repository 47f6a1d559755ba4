#include "ui/GivenFiles.h"

#include "signals/SoundFiles.h"
#include "proc/frame/TabTable.h"
#include "ui/tlmain.h"

namespace {

// The tab that takes files of this kind and number: the active one, else
// the first of the table.
TTabSheet* TabFor(TForm1& form, const std::vector<std::string>& files)
{
    const bool sounds = HasSoundExtension(files[0]);
    const TSignalKind wanted = sounds ? skWave : files.size() == 2 ? skPicturePair : skPicture;
    const TTab* active = form.ActiveTab();
    if (active && active->Source == wanted)
        return form.PageControl1.ActivePage();
    for (const TTab& tab : Tabs())
        if (tab.Source == wanted)
            return &form.Sheet(tab.Caption);
    return form.PageControl1.ActivePage();
}

} // namespace

void OpenGivenFiles(TForm1& form, const std::vector<std::string>& files)
{
    if (files.empty())
        return;
    TTabSheet* tab = TabFor(form, files);
    if (tab != form.PageControl1.ActivePage())
        form.PageControl1.Select(tab);
    form.DropFiles(files);
}
