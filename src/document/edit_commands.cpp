#include "document/tebo_doc.h"

namespace tebo {

void CTeboDoc::RegisterEditCommands() {}

}  // namespace tebo
