#pragma once
// Files that a signal must not leave behind, such as the temporary file of a
// save under way. They are kept in a fixed table that the signal handler
// walks without allocating or locking.
#include <initializer_list>

// Adds path to the table; its slot, or -1 when the table is full or the path
// too long (the file is then not removed on a signal).
int AddPendingFile(const char* path);
// Takes the slot's file out of the table; -1 does nothing.
void DropPendingFile(int slot);

// Whether a file is in the table; safe in a signal handler.
bool AnyPendingFile();

// From now on each of these signals removes the files of the table and ends
// the program with the status 128 + the signal.
void RemovePendingFilesOnSignals(std::initializer_list<int> Signals);
