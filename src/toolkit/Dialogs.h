#pragma once
// File dialogs. Filter is the classic "Desc|*.ext|Desc2|*.a;*.b" text;
// FilterIndex counts from 1. Execute() asks the platform and returns false
// when the user cancelled; on success FileName holds the (first) chosen file
// and Files all of them, each with the default extension appended when it
// has none (but for a file to open that exists as named).
#include "toolkit/Object.h"
#include <string>
#include <vector>

using TOpenOptions = unsigned;
constexpr TOpenOptions ofReadOnly = 1u << 0;
constexpr TOpenOptions ofOverwritePrompt = 1u << 1;
constexpr TOpenOptions ofHideReadOnly = 1u << 2;
constexpr TOpenOptions ofNoChangeDir = 1u << 3;
constexpr TOpenOptions ofAllowMultiSelect = 1u << 4;
constexpr TOpenOptions ofPathMustExist = 1u << 5;
constexpr TOpenOptions ofFileMustExist = 1u << 6;
constexpr TOpenOptions ofEnableSizing = 1u << 7;

struct TFilterEntry {
    std::string Description;
    std::vector<std::string> Patterns; // "*.bmp", "*.*"
};

class TFileDialog : public TObject {
public:
    enum Kind { dkOpen, dkSave };
    explicit TFileDialog(Kind kind) : m_kind(kind) {}
    Kind DialogKind() const { return m_kind; }

    bool Execute();
    // The filter split into its pairs; a trailing description without a pattern is dropped.
    std::vector<TFilterEntry> FilterEntries() const;
    // FileName with the extension of the chosen filter (its first pattern
    // "*.ext"), else DefaultExt, appended when it has no extension.
    std::string WithDefaultExt(const std::string& fileName) const;
    // That extension, without the dot, for filter filterIndex (from 1).
    std::string DefaultExtFor(int filterIndex) const;

    std::string Filter;
    int FilterIndex = 1;
    std::string DefaultExt;
    std::string Title;
    std::string FileName;
    std::string InitialDir;
    TOpenOptions Options = ofHideReadOnly | ofEnableSizing;
    std::vector<std::string> Files;
    // The folder of the last file chosen, where the next Execute starts;
    // dialogs of one kind share it by pointing at one string.
    std::string* Folder = &m_folder;

private:
    Kind m_kind;
    std::string m_folder;
};

class TOpenDialog : public TFileDialog {
public:
    TOpenDialog() : TFileDialog(dkOpen) {}
    std::string ClassName() const override { return "TOpenDialog"; }
};

class TSaveDialog : public TFileDialog {
public:
    TSaveDialog() : TFileDialog(dkSave) {}
    std::string ClassName() const override { return "TSaveDialog"; }
};
