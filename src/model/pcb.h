// A board: the hole sets in the order of the tool changes, with the overall extents.
#pragma once
#include <cstddef>
#include <cstdint>

#include "model/hole.h"
#include "model/hole_set.h"
#include "platform/obj_list.h"
#include "platform/types.h"

namespace tebo {

class CDrillSet;
struct CSettings;

class CPcb : public CObList<CHoleSet> {
  public:
    CPcb() = default;
    ~CPcb() { RemoveAllSets(); }

    // The list operations of the plain list: a set that comes brings the count of its
    // selected holes, a set that goes takes it away.
    void AddTail(CHoleSet* set);
    void RemoveAt(CHoleSet* set);
    CHoleSet* RemoveHead();
    CHoleSet* RemoveTail();
    void RemoveAll();
    void DeleteAll();
    // Moves every set of other, in order, to the end of this board.
    void AppendAll(CPcb& other);

    // Calls fn for every set in order. The next set is taken before fn runs, so fn may
    // unlink or destroy the set it is given. Returns 0.
    template <class Fn>
    int ForEachSet(Fn fn) {
        for (CHoleSet* s = GetHead(); s;) {
            CHoleSet* next = GetNext(s);
            fn(s);
            s = next;
        }
        return 0;
    }

    // Calls fn for every hole of every set, sets and holes in list order. The next hole is
    // taken before fn runs, so fn may unlink or destroy the hole it is given. Returns 0.
    template <class Fn>
    int ForEachHole(Fn fn) {
        for (CHoleSet* s = GetHead(); s; s = GetNext(s)) {
            for (CHole* h = s->GetHead(); h;) {
                CHole* next = CHoleSet::GetNext(h);
                fn(h);
                h = next;
            }
        }
        return 0;
    }

    // Recomputes every set's bounds, then the board's from the sets that hold holes.
    void UpdateBounds();
    // Destroys every set and its holes, last first; the bounds become 0.
    void RemoveAllSets();
    // Takes src's bounds and appends a copy of each of its sets (holes unselected).
    void CopyFrom(const CPcb& src);
    // The sum of the sets' path lengths; each set starts from the origin.
    std::int64_t PathLength() const;
    void ShowAllSets();
    void HideAllSets();
    // Colour and drawing radius of every set from the drill table (none: every tool is
    // undefined) and the colour and size settings; with the multi-colour setting a tool with a
    // diameter takes its palette colour (ToolColor).
    void ApplyDrillTable(const CDrillSet* drills, const CSettings& settings);
    // Clears the selection of every hole, hidden sets included; with redraw the board is
    // painted at once (DrawBoard).
    void ClearSelection(bool redraw);
    // Whether any hole of any set, hidden sets included, is selected, and how many are; the
    // board keeps the count (CHoleSet::SelectHole), so neither looks at a hole.
    bool AnySelected() const { return m_selected != 0; }
    std::size_t SelectedCount() const { return m_selected; }
    // Destroys every selected hole, painting it at once in the background colour (DrawHole);
    // sets left empty stay on the board.
    void DeleteSelected(COLORREF background);
    // The next hole of the board under (x, y) after (s, h), in board order.
    bool FindNextAt(int x, int y, CHoleSet*& s, CHole*& h) const;

    // The coordinate transforms of the edit menu (operations/transforms.cpp), over every
    // hole, hidden sets included, with the bounds as they are held. A transform whose results
    // would not all fit a coordinate changes nothing, says so and returns false; otherwise,
    // a cancelled dialog included, it returns true.
    static constexpr int SHIFT_TO_ORIGIN = -9999999;  // initial shift: minus the board minimum
    void SwapXY();
    bool Shift(int initialX, int initialY);
    bool MirrorAboutX();
    bool MirrorAboutY();
    bool CorrectDimensions();
    // Suboptimisation (operations/suboptimize.cpp): every set, hidden and empty ones too,
    // drilled nearest neighbour first from the origin, with a progress display; the holes
    // stay where they are and lose their selection.
    void Suboptimize();
    void SuboptimizeSet(CHoleSet* set);
    // The duplicate check (operations/duplicates.cpp): marks, or deletes, every hole within
    // the asked distance of an earlier hole that stays.
    void CheckDuplicates();
    // Panelisation (operations/panelize.cpp): the board repeated along X and Y as its dialog
    // asks; a panel that would not fit is refused with the board unchanged.
    void Panelize();
    // The drilling path of every set shortened as far as the search gets
    // (operations/optimize_path.cpp), with a progress display whose Stop keeps the best
    // order found; the holes stay where they are and lose their selection.
    void OptimizeDrillPath();
    // Mirrors, swaps and shifts a copy of the board for the LPKF export (beside the
    // transforms, in operations/transforms.cpp); false when a step was refused.
    bool TransformForExport();

    int m_minX = 0;
    int m_maxX = 0;
    int m_minY = 0;
    int m_maxY = 0;

  private:
    friend class CHoleSet;
    void CountSelected(std::ptrdiff_t change) {
        m_selected = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(m_selected) + change);
    }

    std::size_t m_selected = 0;
};

}  // namespace tebo
