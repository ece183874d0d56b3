/*
 * Keeps the page records in tab order, each in its own heap block so its address survives adds,
 * removals and moves, along with the index of the current page. Every call that changes the list
 * also corrects current_, so it names the same record as before, or -1 once the list is empty.
 */
#include "pages/pagelist.h"

#include "pages/pagenav.h"

#include <algorithm>

Page* PageList::At(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    return pages_[static_cast<size_t>(index)].get();
}

const Page* PageList::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return pages_[static_cast<size_t>(index)].get();
}

int PageList::Add(const Page& page) {
    pages_.push_back(std::make_unique<Page>(page));
    if (current_ < 0) current_ = 0;
    return Count() - 1;
}

bool PageList::Remove(int index) {
    if (index < 0 || index >= Count()) return false;
    pages_.erase(pages_.begin() + index);
    // Example: with current 3, removing 1 shifts the current record to 2. Removing 3 itself keeps
    // 3, which is now the next record, unless 3 was the last; then the new last index is taken.
    int count = Count();
    if (count == 0)
        current_ = -1;
    else if (index < current_)
        --current_;
    else if (current_ >= count)
        current_ = count - 1;
    return true;
}

bool PageList::Move(int from, int to) {
    int count = Count();
    if (from < 0 || from >= count || to < 0 || to >= count) return false;
    if (from == to) return true;
    auto first = pages_.begin();
    // One rotation shifts the pages between the two places by one.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    // Example: moving 1 to 3 with current 2 makes current 1, because the record there slid back
    // one place.
    if (current_ == from)
        current_ = to;
    else if (from < current_ && current_ <= to)
        --current_;
    else if (to <= current_ && current_ < from)
        ++current_;
    return true;
}

bool PageList::Select(int index) {
    if (index < 0 || index >= Count()) return false;
    current_ = index;
    return true;
}

int PageList::StepTarget(int step, bool ring) const {
    if (current_ < 0) return -1;
    return ::StepTarget(current_, Count(), step, ring);
}

void PageList::Clear() {
    pages_.clear();
    current_ = -1;
}
