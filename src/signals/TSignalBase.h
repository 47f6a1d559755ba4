#pragma once
// The root of the signals: a sound or a picture shown on a preview canvas.
#include "toolkit/ZoomSpan.h"

#include <cstddef>
#include <memory>
#include <string>

class TCanvas;
class TControl;

class TSignalBase {
public:
    explicit TSignalBase(TCanvas* canvas) : m_pCanvas(canvas) {}
    TSignalBase(const TSignalBase&) = delete;
    TSignalBase& operator=(const TSignalBase&) = delete;
    virtual ~TSignalBase() = default;

    // Draws on canvas, or on the preview canvas when canvas is null. The base
    // draws the picture of an empty signal: grey with both diagonals.
    virtual void Draw(TCanvas* canvas = nullptr);
    // True when the signal now holds what the file held; a file that cannot
    // be read is reported in the loader's own message.
    virtual bool LoadFromFile(const std::string& path) = 0;
    // The same with the channel (0 left, 1 right) that a sound read as mono
    // takes from a stereo file; other signals load as LoadFromFile.
    virtual bool LoadChannelFromFile(const std::string& path, int) { return LoadFromFile(path); }
    // Through a temporary file renamed over path, so that a failed write
    // leaves path as it was; true when path now holds the signal.
    virtual bool SaveToFile(const std::string& path) = 0;
    virtual TCanvas* GetCanvas() { return m_pCanvas; }
    virtual void SetCanvas(TCanvas* canvas) { m_pCanvas = canvas; }
    // Describes the signal in the control's hint.
    virtual void ShowInfo(TControl* control) = 0;
    // A signal of the same kind holding the same data, drawing on canvas (and
    // canvas2 for a pair); it is not playing.
    virtual std::unique_ptr<TSignalBase> Copy(TCanvas* canvas, TCanvas* canvas2) const = 0;
    // Whether other is of the same kind and holds the same data: at once when
    // SameGeneration says so, else by comparing the data, after which other
    // has this one's generations.
    virtual bool SameData(const TSignalBase& other) const = 0;
    // Whether other is of the same kind and holds the same data because one
    // was copied from the other, or both from a third, with no change since:
    // a few numbers compared, never the samples or pixels. False says nothing.
    virtual bool SameGeneration(const TSignalBase& other) const = 0;
    // The bytes its data takes.
    virtual std::size_t DataBytes() const = 0;
    // The part of the signal its preview shows (a sound's only across);
    // the whole until a view zooms.
    TViewPart& View() { return m_view; }
    const TViewPart& View() const { return m_view; }

protected:
    // canvas, or the preview canvas when null.
    TCanvas* TargetCanvas(TCanvas* canvas) { return canvas ? canvas : GetCanvas(); }

    TCanvas* m_pCanvas; // not owned
    TViewPart m_view;
};
