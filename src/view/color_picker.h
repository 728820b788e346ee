// Colours chosen from a fixed palette of 16: the colour picker dialog, the palette fields it
// shows, and the colour field that opens it on a double-click and keeps what was chosen.
//
// A swatch stands for a custom control of its dialog's template (CtrlKind::Custom, with the
// id it is created with): Create, called from the dialog's OnInitDialog, binds it to that
// control and fills the control with the swatch's colour. A dialog or property page that
// shows colours owns CColorSwatch members, creates them in its OnInitDialog and reads
// GetColor() whenever it likes (on OK, say); the swatch's double-click needs no handling of
// its own in the dialog.
#pragma once
#include <array>
#include <memory>

#include "platform/dialog.h"
#include "platform/static_ctrl.h"
#include "platform/types.h"

namespace tebo {

// The palette's colour at row and column (0 to 3 each). Row r has a grey g, a high level h
// and a low level l; its columns are (g,g,g), (h,l,l), (l,h,l), (l,l,h).
COLORREF PaletteColor(int row, int column);

// A field filled with one colour.
class CSwatch : public CStatic {
  public:
    explicit CSwatch(COLORREF color) : m_color(color) {}

    // Becomes the custom control id of parent's window and shows its colour there.
    virtual bool Create(CDialog* parent, int id);

    COLORREF GetColor() const { return m_color; }
    // Takes a colour and repaints at once.
    void SetColor(COLORREF color);

  private:
    COLORREF m_color;
};

// A palette field: a click on it makes its colour the last picked one before its dialog
// hears of the click.
class CPaletteSwatch : public CSwatch {
  public:
    explicit CPaletteSwatch(COLORREF color) : CSwatch(color) {}

    // The colour of the palette field clicked last, shared by all of them (black before any).
    static COLORREF LastPicked() { return s_lastPicked; }

    void OnLButtonDown() override;

  private:
    static inline COLORREF s_lastPicked = 0;
};

// The colour picker: 16 palette fields and a preview of the colour chosen so far. After OK
// the caller reads GetColor(); after Cancel it ignores it.
class CColorPicker : public CDialog {
  public:
    CColorPicker(COLORREF color, CDialog* parent);

    COLORREF GetColor() const { return m_color; }

    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;

  private:
    COLORREF m_color;
    std::unique_ptr<CPaletteSwatch> m_preview;
    std::array<std::unique_ptr<CPaletteSwatch>, 16> m_palette;  // row by row
};

// A colour field that lets the operator choose its colour with the picker on a double-click.
class CColorSwatch : public CSwatch {
  public:
    explicit CColorSwatch(COLORREF color) : CSwatch(color) {}

    void OnLButtonDblClk() override;
};

}  // namespace tebo
