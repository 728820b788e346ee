// The drill table: the drills in the order of the file's lines or of their creation.
#pragma once
#include "model/drill.h"
#include "platform/obj_list.h"

namespace tebo {

class CDrillSet : public CObList<CDrill> {
  public:
    // The first drill of that tool number, or null.
    CDrill* FindDrill(int tool) const;
    // The diameter of FindDrill's drill, or -1 when there is none.
    int FindDiameter(int tool) const;
};

}  // namespace tebo
