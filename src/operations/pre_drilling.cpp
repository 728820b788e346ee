/*
 * Turns the sets of a board into text lines and later reads tool numbers back out of them, so the
 * line text is the only link between a list entry and its set. ProposePreDrilling makes the lines,
 * CollectPreDrillHoles copies the holes behind the chosen ones, and AppendPreDrilling hands those
 * copies to the pilot tool's set. A tool number leads to the first set carrying it, in board
 * order.
 */
#include "operations/pre_drilling.h"

#include <cctype>
#include <climits>

#include "model/drill_set.h"
#include "model/pcb.h"
#include "platform/format.h"
#include "platform/message_box.h"

namespace tebo {

namespace {

constexpr int kLargeDiameter = 1000;  // tenths of a mil: 2.54 mm
constexpr int kPilotMinimum = 315;    // 0.8 mm
// Also the starting value of the search for the smallest diameter, so a tool of 9999 or more is
// not proposed.
constexpr int kPilotCeiling = 9999;
constexpr double kMmPerUnit = 0.00254;

CHoleSet* FirstSetOfTool(const CPcb& pcb, int tool) {
    for (CHoleSet* s : pcb)
        if (s->m_tool == tool) return s;
    return nullptr;
}

bool IsBlank(char c) {
    // The cast matters because isspace is undefined for negative values, which a plain char above
    // 127 may have.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string DrillLine(int tool, const CDrillSet* drills) {
    // A missing table and a tool without a diameter both end up as -1. With a diameter of 315,
    // tool 3 gives " T3", a tab and "0.80".
    const int diameter = drills ? drills->FindDiameter(tool) : -1;
    const std::string size = diameter == -1 ? "?" : Format("%4.2f", diameter * kMmPerUnit);
    return Format(" T%d\t", tool) + size;
}

std::string PreDrillText(const std::string& line) {
    std::string out;
    for (char c : line) {
        if (c == '\t')
            out += "          ";
        else
            out += c;
    }
    return out;
}

std::optional<int> ToolOfLine(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    // "?" ends here, for want of a 'T'. In " T12" followed by a tab and "0.80", the digits stop at
    // the tab and the rest is ignored, giving 12.
    if (i >= line.size() || line[i] != 'T') return std::nullopt;
    ++i;
    while (i < line.size() && IsBlank(line[i])) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
    if (i >= line.size() || !std::isdigit(static_cast<unsigned char>(line[i]))) return std::nullopt;
    long long v = 0;
    for (; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i) {
        v = v * 10 + (line[i] - '0');
        // Checked at each digit, so a long run of digits cannot overflow v. INT_MAX + 1 is let
        // through because its negative is a valid int; without a minus it is refused after the
        // loop.
        if (v > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    v = negative ? -v : v;
    if (v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

CPreDrillProposal ProposePreDrilling(const CPcb& pcb, const CDrillSet* drills) {
    CPreDrillProposal proposal;
    int smallest = kPilotCeiling;
    for (const CHoleSet* s : pcb) {
        const int diameter = drills ? drills->FindDiameter(s->m_tool) : -1;
        std::string line = DrillLine(s->m_tool, drills);
        if (diameter > kLargeDiameter) proposal.largeLines.push_back(line);
        // Strict comparisons: diameters 400, 350, 350 select the first 350, and the -1 of an
        // unknown tool fails the lower bound.
        if (diameter > kPilotMinimum && diameter < smallest) {
            proposal.preDrillText = PreDrillText(line);
            smallest = diameter;
        }
        proposal.usedLines.push_back(std::move(line));
    }
    return proposal;
}

void CollectPreDrillHoles(const CPcb& pcb, const std::vector<std::string>& lines,
                          CHoleSet& collection) {
    for (const std::string& line : lines) {
        const std::optional<int> tool = ToolOfLine(line);
        const CHoleSet* s = tool ? FirstSetOfTool(pcb, *tool) : nullptr;
        if (!s) continue;
        for (const CHole* h : *s) collection.AddTail(new CHole(h->m_x, h->m_y));
    }
}

CHoleSet* FindPreDrillSet(CPcb& pcb, const std::string& preDrillText) {
    const std::optional<int> tool = ToolOfLine(preDrillText);
    return tool ? FirstSetOfTool(pcb, *tool) : nullptr;
}

bool AppendPreDrilling(CPcb& pcb, const std::string& preDrillText, CHoleSet& collection) {
    // Looked up before anything moves, so a failure leaves the collection whole as well. The
    // target may be one of the source sets, since their holes were copied before it grows.
    CHoleSet* target = FindPreDrillSet(pcb, preDrillText);
    if (!target) {
        AfxMessageBox("Sada der nenalezena !", MB_OK);
        return false;
    }
    // The collection's holes are fresh copies already, and it is thrown away afterwards:
    // moving them gives the set what copies of them would.
    target->AppendAll(collection);
    return true;
}

}  // namespace tebo
