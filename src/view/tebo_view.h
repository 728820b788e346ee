// The board view.
#pragma once
#include "platform/view.h"

namespace tebo {

class CTeboDoc;

class CTeboView : public CView {
public:
    CTeboView();
    ~CTeboView() override;

    CTeboDoc* GetDocument() const;
    void OnPaint(ISurface& surface, const CRect& clip) override;
};

}  // namespace tebo
