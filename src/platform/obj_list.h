// An ordered list that owns its elements, with the list vocabulary the program speaks:
// add at the tail, remove at a position, head, tail, count, find, find by index, remove all.
//
// The list is intrusive: an element derives from CListNode<T> and carries its own links,
// so a position is the element itself, appending and unlinking are O(1), and an element
// keeps its address while it stays in a list (picks and the current set hold pointers).
// Unlinking never destroys; the owner destroys with DeleteAll or by deleting what it unlinks.
#pragma once
#include <cstddef>
#include <iterator>
#include <utility>

namespace tebo {

template <class T>
class CObList;

template <class T>
class CListNode {
  public:
    T* GetNextNode() const { return m_pNext; }
    T* GetPrevNode() const { return m_pPrev; }

  private:
    friend class CObList<T>;
    T* m_pPrev = nullptr;
    T* m_pNext = nullptr;
};

template <class T>
class CObList {
  public:
    using POSITION = T*;

    CObList() = default;
    CObList(const CObList&) = delete;
    CObList& operator=(const CObList&) = delete;
    ~CObList() { DeleteAll(); }

    std::size_t GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    T* GetHead() const { return m_pHead; }
    T* GetTail() const { return m_pTail; }

    void AddTail(T* p) {
        p->m_pPrev = m_pTail;
        p->m_pNext = nullptr;
        if (m_pTail)
            m_pTail->m_pNext = p;
        else
            m_pHead = p;
        m_pTail = p;
        ++m_count;
    }

    // Moves every element of other, in order, to the end of this list.
    void AppendAll(CObList& other) {
        if (other.IsEmpty()) return;
        if (m_pTail) {
            m_pTail->m_pNext = other.m_pHead;
            other.m_pHead->m_pPrev = m_pTail;
        } else {
            m_pHead = other.m_pHead;
        }
        m_pTail = other.m_pTail;
        m_count += other.m_count;
        other.m_pHead = other.m_pTail = nullptr;
        other.m_count = 0;
    }

    // Exchanges the elements of the two lists.
    void Swap(CObList& other) {
        std::swap(m_pHead, other.m_pHead);
        std::swap(m_pTail, other.m_pTail);
        std::swap(m_count, other.m_count);
    }

    // Unlinks the element at pos (which must be in this list) without destroying it.
    void RemoveAt(POSITION pos) {
        T* p = pos;
        if (p->m_pPrev)
            p->m_pPrev->m_pNext = p->m_pNext;
        else
            m_pHead = p->m_pNext;
        if (p->m_pNext)
            p->m_pNext->m_pPrev = p->m_pPrev;
        else
            m_pTail = p->m_pPrev;
        p->m_pPrev = p->m_pNext = nullptr;
        --m_count;
    }

    T* RemoveTail() {
        T* p = m_pTail;
        if (p) RemoveAt(p);
        return p;
    }
    T* RemoveHead() {
        T* p = m_pHead;
        if (p) RemoveAt(p);
        return p;
    }

    // Unlinks every element without destroying any.
    void RemoveAll() {
        m_pHead = m_pTail = nullptr;
        m_count = 0;
    }

    // Destroys every element, last first.
    void DeleteAll() {
        T* p = m_pTail;
        while (p) {
            T* prev = p->m_pPrev;
            delete p;
            p = prev;
        }
        RemoveAll();
    }

    // The position of p when it is in this list, else null (a linear search).
    POSITION Find(const T* p) const {
        for (T* q = m_pHead; q; q = q->m_pNext)
            if (q == p) return q;
        return nullptr;
    }

    // The element at index i (from 0), or null.
    POSITION FindIndex(std::size_t i) const {
        T* q = m_pHead;
        while (q && i--) q = q->m_pNext;
        return q;
    }

    static T* GetNext(const T* p) { return p->m_pNext; }
    static T* GetPrev(const T* p) { return p->m_pPrev; }

    class iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;
        explicit iterator(T* p = nullptr) : m_p(p) {}
        T* operator*() const { return m_p; }
        iterator& operator++() {
            m_p = m_p->m_pNext;
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const iterator&, const iterator&) = default;

      private:
        T* m_p;
    };
    iterator begin() const { return iterator(m_pHead); }
    iterator end() const { return iterator(nullptr); }

  private:
    T* m_pHead = nullptr;
    T* m_pTail = nullptr;
    std::size_t m_count = 0;
};

}  // namespace tebo
