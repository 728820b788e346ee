// The reader of standard Excellon drill and rout files, under a given number format. Drill
// hits become holes; G85 slots and routed paths become rows of holes along their centre
// line, spaced at most half the tool's diameter, both ends included.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/excellon_format.h"

namespace tebo {

class CDrillSet;
class CPcb;

// The largest coordinate the program holds, in mils; the smallest is 0.
constexpr std::int64_t kExcellonCoordinateLimit = 100000;
// More holes than this (slots included) are refused, so that no file can exhaust memory.
constexpr std::int64_t kExcellonMaxHoles = 20000000;

struct CExcellonOptions {
    bool shiftToOrigin = true;   // move the board's smallest X and Y to 0
    int undefinedDiameter = 50;  // mils assumed for the spacing of a slot whose tool has no size
    // The most holes a file may give, slot rows and repeats included; more are refused.
    std::int64_t maxHoles = kExcellonMaxHoles;
};

struct CExcellonPoint {
    std::int64_t x, y;
};

struct CExcellonToolHoles {
    int tool = 0;
    std::vector<CExcellonPoint> holes;
};

// A row of the drill table the file gives.
struct CExcellonDrill {
    int tool = 0;
    int diameter = 0;  // tenths of a mil
};

struct CExcellonBoard {
    std::string error;                     // empty when the file was read
    bool anyFormat = false;                // the error is the same under every number format
    std::vector<CExcellonToolHoles> sets;  // one per tool, in the order of first use
    // Every tool with a size, defined or used, in the order the file first defines or uses
    // it: a tool defined and never used has a row here and no set.
    std::vector<CExcellonDrill> drills;
    std::int64_t holes = 0;      // drill hits, repeats included
    std::int64_t slotCount = 0;  // G85 slots and routed paths
    // The extent of every hole as the file places it, in mils, before any shift.
    std::int64_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    std::int64_t shiftX = 0, shiftY = 0;  // added to every hole
    // Lines of code that could not be read, and the number of the first of them (from 1).
    int unreadLines = 0;
    int firstUnreadLine = 0;

    bool Ok() const { return error.empty(); }
    std::int64_t BoardHoles() const;
};

// What a read of these bytes takes of memory at most, estimated from their lines (a line
// gives a hole at most, but for the rare slot or repeat), and what the board of a read takes
// as it stands.
std::uint64_t ExcellonReadNeed(std::string_view bytes);
std::uint64_t ExcellonBoardBytes(const CExcellonBoard& board);

CExcellonBoard ReadExcellon(std::string_view bytes, const CExcellonFormat& format,
                            const CExcellonOptions& options);

// Appends the read sets to pcb (bounds updated) and the file's drill table to drills.
void StoreExcellonBoard(const CExcellonBoard& board, CPcb& pcb, CDrillSet& drills);

}  // namespace tebo
