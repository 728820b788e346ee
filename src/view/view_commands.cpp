#include "document/tebo_doc.h"

namespace tebo {

void CTeboDoc::RegisterViewCommands() {}

}  // namespace tebo
