/*
 * Sets up the open and save dialogs for envelope files through one helper, so that filter and
 * default extension agree. Options are assigned whole, replacing flags set before.
 */
#include "ui/EnvelopeDialogs.h"

#include "toolkit/Dialogs.h"

namespace {

void DescribeEnvelopeFiles(TFileDialog& Dialog)
{
    Dialog.Filter = "Envelope files (*.env)|*.env";
    Dialog.DefaultExt = "env";
}

} // namespace

void DescribeEnvelopeOpenDialog(TOpenDialog& Dialog)
{
    DescribeEnvelopeFiles(Dialog);
    Dialog.Options = ofPathMustExist | ofFileMustExist;
}

void DescribeEnvelopeSaveDialog(TSaveDialog& Dialog)
{
    DescribeEnvelopeFiles(Dialog);
    Dialog.FileName = "envelope";
    Dialog.Options = ofOverwritePrompt | ofHideReadOnly | ofEnableSizing;
}
