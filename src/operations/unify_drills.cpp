#include "operations/unify_drills.h"

#include <string>
#include <unordered_map>

#include "model/drill_set.h"
#include "model/pcb.h"
#include "platform/arith.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "resources/strings.h"

namespace tebo {

namespace {

constexpr double kPer005Mm = 19.685;  // tenths of a mil in 0.05 mm
constexpr double kPer010Mm = 39.37;   // in 0.10 mm
constexpr double kPer001Mm = 3.937;   // in 0.01 mm

}  // namespace

int UnifiedTool(int diameter, int unifRound) {
    // |diameter| / 19.685 stays below 1.1e8, so the products fit an int.
    if (unifRound == 0) return 5 * TruncToInt32(diameter / kPer005Mm + 0.51);
    return 10 * TruncToInt32(diameter / kPer010Mm + 0.51);
}

int UnifiedDiameter(int tool) {
    // Only a diameter near the int limits gives a tool whose rebuilt diameter would not fit;
    // such a drill keeps the nearest diameter there is.
    return TruncToInt32Saturated(tool * kPer001Mm + 0.5);
}

bool UnifyDrills(CPcb& pcb, CDrillSet* drills, int unifRound) {
    if (!drills) {
        AfxMessageBox(IDS_UNIFY_NO_DRILLS, MB_ICONEXCLAMATION | MB_OK);
        return false;
    }
    if (pcb.IsEmpty()) {
        AfxMessageBox(IDS_UNIFY_NO_HOLES, MB_ICONEXCLAMATION | MB_OK);
        return false;
    }
    for (const CHoleSet* s : pcb) {
        if (drills->FindDiameter(s->m_tool) == -1) {
            AfxMessageBox(
                FormatString1(LoadString(IDS_UNIFY_UNDEFINED_TOOL), Format("%d", s->m_tool)),
                MB_ICONEXCLAMATION | MB_OK);
            return false;
        }
    }

    // The sets in their new form, in the order in which each new tool first occurred; a later
    // set of the same tool hands its holes to the first one and is dropped.
    CPcb unified;
    std::unordered_map<int, CHoleSet*> firstOfTool;
    while (CHoleSet* s = pcb.RemoveHead()) {
        s->m_tool = UnifiedTool(drills->FindDiameter(s->m_tool), unifRound);
        auto [it, added] = firstOfTool.emplace(s->m_tool, s);
        if (added) {
            unified.AddTail(s);
        } else {
            it->second->AppendAll(*s);
            delete s;
        }
    }

    drills->DeleteAll();
    while (CHoleSet* s = unified.RemoveHead()) {
        pcb.AddTail(s);
        drills->AddTail(new CDrill(s->m_tool, UnifiedDiameter(s->m_tool)));
    }
    return true;
}

}  // namespace tebo
