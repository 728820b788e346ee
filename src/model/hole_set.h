// The holes drilled with one tool, in drilling order: one T block of a drill data file.
#pragma once
#include <cstddef>
#include <cstdint>

#include "model/hole.h"
#include "platform/obj_list.h"
#include "platform/types.h"

namespace tebo {

class CPcb;

// A set counts its selected holes and adds them into the count of the board that holds it,
// so that whether anything is selected is known without a walk through the holes. The count
// stays exact because a hole's selection changes only through SelectHole, and every hole
// comes and goes through the list operations below, which replace the plain list's.
class CHoleSet : public CObList<CHole>, public CListNode<CHoleSet> {
  public:
    // Tool 0, in the default hole colour (every set read or copied gets its colour from
    // ApplyDrillTable or from the set it copies).
    CHoleSet();
    // A set for tool T; its colour is 0 until ApplyDrillTable gives it one.
    explicit CHoleSet(int tool);
    ~CHoleSet();

    // Selects or deselects a hole of this set.
    void SelectHole(CHole* hole, bool on);
    // The selected holes of this set.
    std::size_t SelectedCount() const { return m_selected; }

    // The list operations of the plain list, keeping the count.
    void AddTail(CHole* hole);
    void RemoveAt(CHole* hole);
    CHole* RemoveHead();
    CHole* RemoveTail();
    void RemoveAll();
    void DeleteAll();
    // Moves every hole of other, in order, to the end of this set (a plain list's holes are
    // counted as they come).
    void AppendAll(CHoleSet& other);
    void AppendAll(CObList<CHole>& other);

    // Recomputes the four bounds from the holes; an empty set gets 0, 0, 0, 0.
    void UpdateBounds();
    // The drilling path from the origin through every hole in order, each leg truncated.
    std::int64_t PathLength() const;
    // Stores the colour and returns the previous one.
    COLORREF SetColor(COLORREF color);
    // Takes src's attributes and bounds and appends a copy of each of its holes, unselected.
    void CopyFrom(const CHoleSet& src);
    // Unlinks the hole without destroying it; nothing happens when it is not in this set.
    void DetachHole(CHole* hole);
    // Unlinks and destroys the hole; nothing happens when it is not in this set.
    void DeleteHole(CHole* hole);
    // Destroys every hole, last first.
    void DeleteAllHoles();
    // Serpentine order by lines of equal X ('x') or equal Y ('y'), either case.
    void Sort(char axis);
    // The same order, with the holes' positions and marks handed to the set's hole objects in
    // memory order, so that a walk of the sorted set runs through memory as one of a set just
    // read does. A pointer to a hole does not follow it: for edits, which hold none.
    void SortAndLayOut(char axis);
    // Searches from the hole after h (or from the first hole when h is not one of this set)
    // for a hole under (x, y); on success h designates it.
    bool FindNextAt(int x, int y, CHole*& h) const;

    COLORREF m_color;
    int m_visible = 1;
    int m_radius = 250;
    int m_tool = 0;
    int m_minX = 0;
    int m_maxX = 0;
    int m_minY = 0;
    int m_maxY = 0;

  private:
    friend class CPcb;
    // Adds change to the count of this set and of its board.
    void CountSelected(std::ptrdiff_t change);

    std::size_t m_selected = 0;
    CPcb* m_pBoard = nullptr;  // the board whose list holds this set
};

}  // namespace tebo
