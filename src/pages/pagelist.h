// The page list: the Page records in tab order and which one is current.
// The page store owns the one list of the program; the tab strip shows it.
// Pure logic: no Windows headers.
#pragma once
#include "pages/page.h"

#include <memory>
#include <vector>

class PageList {
public:
    int Count() const { return static_cast<int>(pages_.size()); }
    // -1 while the list is empty; otherwise a valid index.
    int Current() const { return current_; }

    // nullptr outside the list. A record keeps its address while it is in
    // the list, whatever is added, removed or moved around it.
    Page* At(int index);
    const Page* At(int index) const;
    Page* CurrentPage() { return At(current_); }

    // Appends a copy of the record and returns its index. The first page of
    // an empty list becomes current (as the first tab of a tab control is
    // selected); otherwise the current page stays.
    int Add(const Page& page);

    // Removes the record. Removing the current page makes the page that
    // took its place current, or the new last page when it was the last;
    // the current page otherwise stays the same record. False outside.
    bool Remove(int index);

    // Moves the record at from to the place to (the others close up behind
    // it); the current page stays the same record. False when either index
    // is outside the list.
    bool Move(int from, int to);

    // False outside the list, with the current page unchanged.
    bool Select(int index);

    // The page one step (-1 back, +1 forward) from the current one; past an
    // end the other end when ring is set. -1 when there is nowhere to go (a
    // single page, an end without ring, an empty list).
    int StepTarget(int step, bool ring) const;

    void Clear();

private:
    std::vector<std::unique_ptr<Page>> pages_;
    int current_ = -1;
};
