#pragma once
// Mirror of TImage: paints the control's bitmap (stretched over the widget
// when the control says so) and reports the mouse to the control.
#include "desktop/ControlMirror.h"

class TImage;

class TImageMirror : public TControlMirror {
public:
    TImageMirror(TImage& image, QWidget* parent);
    QSize PreferredSize() const override;

protected:
    void Sync() override;
    // Only a hint switched on for the image itself shows.
    bool HintShown() const override;

private:
    TImage& m_image;
};
