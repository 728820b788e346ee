// One drill of the drill table: a tool number and its diameter in tenths of a mil.
#pragma once
#include "platform/obj_list.h"

namespace tebo {

class CDrill : public CListNode<CDrill> {
  public:
    CDrill() = default;
    CDrill(int tool, int diameter) : m_tool(tool), m_diameter(diameter) {}

    int m_tool = 0;
    int m_diameter = 0;  // tenths of a mil: a 0.8 mm drill is 315
};

}  // namespace tebo
