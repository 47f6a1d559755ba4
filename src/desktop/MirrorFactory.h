#pragma once
// Builds the mirrors of a control's children, and theirs, by the class of each control.
#include <memory>
#include <vector>

class TControlMirror;

using TMirrorList = std::vector<std::unique_ptr<TControlMirror>>;

// Mirrors every descendant of parent's control; the mirrors are appended to owned.
void MirrorChildren(TControlMirror& parent, TMirrorList& owned);
