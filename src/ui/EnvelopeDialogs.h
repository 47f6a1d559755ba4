#pragma once
// The file dialogs of curve and envelope files (*.env), shared by the main
// window's curves and the bitmap view.
class TOpenDialog;
class TSaveDialog;

// An existing "Envelope files (*.env)" file.
void DescribeEnvelopeOpenDialog(TOpenDialog& Dialog);
// An "Envelope files (*.env)" file, "envelope" by default, asking before overwriting.
void DescribeEnvelopeSaveDialog(TSaveDialog& Dialog);
