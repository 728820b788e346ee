// A hole under the pointer and the set that holds it; neither is owned.
#pragma once

namespace tebo {

class CHole;
class CHoleSet;

struct HolePick {
    CHoleSet* m_pSet;
    CHole* m_pHole;
};

}  // namespace tebo
