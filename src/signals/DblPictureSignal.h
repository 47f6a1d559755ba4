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
    using PictureSignal::ShowInfo;
    // Each control's hint from its own picture.
    void ShowInfo(TControl* first, TControl* second);

    // true: the first picture is selected.
    bool m_bFirst = true;

protected:
    TCanvas* m_pCanvas2; // not owned
    std::unique_ptr<TBitmap> m_pBitmap2;
};
