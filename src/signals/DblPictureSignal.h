#pragma once
// A pair of pictures with a selector: the operations of a single picture act
// on the selected one.
#include "signals/PictureSignal.h"

class DblPictureSignal : public PictureSignal {
public:
    DblPictureSignal(TCanvas* canvas, TCanvas* canvas2);
    ~DblPictureSignal() override;

    // With a canvas: the selected picture on it. Without: each picture on its
    // own preview canvas.
    void Draw(TCanvas* canvas = nullptr) override;
    TCanvas* GetCanvas() override;
    void SetBitmap(std::unique_ptr<TBitmap> bitmap) override;
    TBitmap* GetBitmap() override;
    std::unique_ptr<TSignalBase> Copy(TCanvas* canvas, TCanvas* canvas2) const override;
    bool SameData(const TSignalBase& other) const override;
    bool SameGeneration(const TSignalBase& other) const override;
    std::size_t DataBytes() const override;
    using PictureSignal::ShowInfo;
    // Each control's hint from its own picture.
    void ShowInfo(TControl* first, TControl* second);

    // The first or the second picture, whatever is selected; null without one.
    TBitmap* Picture(bool first) const { return (first ? m_pBitmap : m_pBitmap2).get(); }

    // true: the first picture is selected.
    bool m_bFirst = true;

protected:
    TCanvas* m_pCanvas2; // not owned
    std::unique_ptr<TBitmap> m_pBitmap2;
};

// Selects one picture of a pair for its lifetime, then the one selected before.
class TPictureSelection {
public:
    TPictureSelection(DblPictureSignal& pair, bool first) : m_pair(pair), m_wasFirst(pair.m_bFirst)
    {
        pair.m_bFirst = first;
    }
    ~TPictureSelection() { m_pair.m_bFirst = m_wasFirst; }
    TPictureSelection(const TPictureSelection&) = delete;
    TPictureSelection& operator=(const TPictureSelection&) = delete;

private:
    DblPictureSignal& m_pair;
    bool m_wasFirst;
};
