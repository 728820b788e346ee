// The zoom of the board view: fitting the board, the zoom limit and the commands' steps.
#pragma once
#include <cstdint>

#include "platform/types.h"
#include "view/view_mapping.h"

namespace tebo {

class CTeboDoc;

// The message shown when the zoom is lowered to the limit.
inline constexpr const char* kZoomTooLargeText = "Příliš velké zvětšení pro tento dokument";

// The table zoom at which the padded bounds fit a client area of that size.
int FitAllZoom(int pixelsPerInch, CSize client, const CDataRect& bounds);
// True when the padded bounds at that zoom would be wider than the limit along their longer
// side; limited then holds the zoom to use instead.
bool ZoomExceedsLimit(int pixelsPerInch, int zoom, const CDataRect& bounds, int& limited);
// Lowers the document's zoom to the limit (after a message), then shows the zoom in the
// status bar.
void ApplyZoomLimit(CTeboDoc& doc);

}  // namespace tebo
