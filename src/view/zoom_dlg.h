// The zoom dialog: a list of the table's zooms under an edit field for any other value.
#pragma once
#include <string>

#include "platform/dialog.h"

namespace tebo {

class CZoomDlg : public CDialog {
  public:
    // pZoom designates the zoom shown at first and receives the one chosen by OK.
    explicit CZoomDlg(int* pZoom = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

  private:
    int* m_pZoom;
};

// A zoom as the dialog's list writes it: right-aligned with blanks, thousands set apart by a
// blank (" 1 500").
std::string ZoomItemText(int zoom);
// The zoom an entry of the dialog gives: blanks removed, read as atoi reads, kept within
// 5 to 5000.
int ZoomFromEntry(const std::string& text);

}  // namespace tebo
