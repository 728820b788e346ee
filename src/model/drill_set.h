// The drill table: the drills in the order of the file's lines or of their creation, with an
// index from tool number to drill kept in step with the list, so that a look-up takes the
// same time however many drills the table holds.
#pragma once
#include <cstddef>
#include <unordered_map>

#include "model/drill.h"
#include "platform/obj_list.h"

namespace tebo {

// A drill's tool number does not change while it is in a table: a drill given a new number
// leaves the table and comes back.
class CDrillSet : public CObList<CDrill> {
  public:
    CDrillSet() = default;
    ~CDrillSet() { DeleteAll(); }

    // The first drill of that tool number, or null.
    CDrill* FindDrill(int tool) const;
    // The diameter of FindDrill's drill, or -1 when there is none.
    int FindDiameter(int tool) const;

    // The list operations of the plain list, keeping the index. AddTail leaves the table as
    // it was when memory for the index runs out (std::bad_alloc).
    void AddTail(CDrill* drill);
    void RemoveAt(CDrill* drill);
    CDrill* RemoveHead();
    CDrill* RemoveTail();
    void RemoveAll();
    void DeleteAll();
    void AppendAll(CObList<CDrill>& other) = delete;
    // Exchanges the drills of the two tables.
    void Swap(CDrillSet& other) {
        CObList<CDrill>::Swap(other);
        m_index.swap(other.m_index);
    }

  private:
    struct Entry {
        CDrill* first;      // the first drill of the tool in list order
        std::size_t count;  // the drills of the tool
    };
    std::unordered_map<int, Entry> m_index;
};

}  // namespace tebo
