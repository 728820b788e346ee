#include "io/excellon_writer.h"

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "io/export_file.h"
#include "io/fixed_decimal.h"
#include "io/lpkf_export.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "platform/format.h"

namespace tebo {

namespace {

// A coordinate in mils: 0.0001 mm or 0.001 inch exactly.
void PutCoordinate(std::string& out, std::int32_t mils, bool metric) {
    // 100 mils become 25400 ten-thousandths of a millimetre, "2.5400".
    if (metric)
        PutFixed(out, static_cast<std::int64_t>(mils) * 254, 4);
    else
        PutFixed(out, mils, 3);
}

}  // namespace

std::string WriteExcellon(const CPcb& pcb, const CDrillSet& drills, bool metric,
                          int undefinedDiameter) {
    // Every drill of the table in its order, each tool once with the size the program uses
    // for it (its first drill's); then the tools of the sets that the table lacks, in the
    // order of first use.
    std::vector<std::pair<int, int>> tools;
    // Shared by both loops, so a tool defined from the table is not defined again for its sets.
    std::unordered_set<int> seen;
    for (const CDrill* d : drills)
        if (seen.insert(d->m_tool).second) tools.emplace_back(d->m_tool, d->m_diameter);
    std::size_t holes = 0;
    for (const CHoleSet* s : pcb) {
        if (s->IsEmpty()) continue;
        holes += s->GetCount();
        // -1 marks a tool without a size until the header is written.
        if (seen.insert(s->m_tool).second) tools.emplace_back(s->m_tool, -1);
    }
    std::string out;
    out.reserve(128 + tools.size() * 24 + holes * 24);
    out += "M48\r\n";
    out += metric ? "METRIC,TZ\r\n" : "INCH,TZ\r\n";
    for (auto [tool, diameter] : tools) {
        // Mils to tenths of a mil: 50 becomes 500, written as 1.27000 mm or 0.0500 inch.
        if (diameter < 0) diameter = undefinedDiameter * 10;
        out += Format("T%dC", tool);
        // Tenths of a mil: 0.00254 mm or 0.0001 inch exactly.
        if (metric)
            PutFixed(out, static_cast<std::int64_t>(diameter) * 254, 5);
        else
            PutFixed(out, diameter, 4);
        out += "\r\n";
    }
    // The percent sign ends the header; absolute coordinates and drill mode apply to the holes
    // below.
    out += "%\r\nG90\r\nG05\r\n";
    for (const CHoleSet* s : pcb) {
        // The same test as above, so a selected tool has a definition in the header.
        if (s->IsEmpty()) continue;
        out += Format("T%d\r\n", s->m_tool);
        for (const CHole* h : *s) {
            out += 'X';
            PutCoordinate(out, h->m_x, metric);
            out += 'Y';
            PutCoordinate(out, h->m_y, metric);
            out += "\r\n";
        }
    }
    out += "M30\r\n";
    return out;
}

std::string ExcellonExportName(const std::string& pathName) {
    return ExportPrefix(pathName) + ".xln";
}

ExcellonExport ExportExcellon(const CPcb& pcb, const CDrillSet& drills, const std::string& pathName,
                              bool metric, int undefinedDiameter) {
    WarnOfUnknownDiameters(pcb, drills);
    const std::string name = ExcellonExportName(pathName);
    if (!MayReplaceFile(name)) return ExcellonExport::Declined;
    return WriteExportFile(name, WriteExcellon(pcb, drills, metric, undefinedDiameter))
               ? ExcellonExport::Written
               : ExcellonExport::Failed;
}

}  // namespace tebo
