#pragma once
// The classic dialog filter ("Bitmaps (*.bmp)|*.bmp;|JPEG Images|*.jpg;*.jpeg")
// as Qt's name filters ("Bitmaps (*.bmp *.BMP)"). File systems here tell case
// apart, so each pattern is offered in upper case as well.
#include "toolkit/Dialogs.h"
#include <QStringList>
#include <vector>

QStringList QtNameFilters(const std::vector<TFilterEntry>& entries);
