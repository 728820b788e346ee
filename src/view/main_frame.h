// The main frame: caption, toolbar and the status bar with the pointer position and zoom.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame_wnd.h"

namespace tebo {

class CMainFrame : public CFrameWnd {
  public:
    CMainFrame();

    std::int32_t m_cursorStep = 100;  // grid step of the shown pointer position, data units

    bool OnCreate() override;
    // Pane 1: the pointer position brought to the grid, in mils or millimetres.
    void ShowCursorPosition(std::int32_t x, std::int32_t y);
    // Pane 2: the zoom; also sets the grid step.
    void ShowZoom(std::int32_t zoom);
};

// The texts of the two panes, as the frame shows them.
std::string CursorPositionText(std::int32_t x, std::int32_t y, std::int32_t step, bool millimetres);
// The widest texts the position pane can show, one for either unit.
std::vector<std::string> WidestCursorPositionTexts();
std::int32_t CursorStepForZoom(std::int32_t zoom);
std::string ZoomText(std::int32_t zoom);

// The main frame of the running application, or null.
CMainFrame* TheMainFrame();

}  // namespace tebo
