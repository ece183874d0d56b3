/*
 * Pure helpers for the page settings dialogs and the page list: cutting and formatting texts for
 * controls, forcing tab widths onto the offered ones, and the row arithmetic for moving and
 * reordering pages. MoveTarget gives a row index that may lie outside the rows, and PlanListMove
 * then refuses it.
 */
#include "pages/pagedialogs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

const char kProhibitedCharsText[] = "\\ / : * ? \" < > |";

bool IsOfferedTabWidth(int width) { return width == 2 || width == 4 || width == 8; }

// Any width other than 2, 4 or 8, such as 0 or 3, becomes 4.
int OfferedTabWidth(int width) { return IsOfferedTabWidth(width) ? width : 4; }

std::string CutText(const char* text, size_t maxChars) {
    if (!text) return std::string();
    size_t length = 0;
    while (length < maxChars && text[length]) ++length;
    return std::string(text, length);
}

std::string FontDescription(const char* face, int points) {
    char text[96];
    std::snprintf(text, sizeof text, "%s %dpt", face ? face : "", points);
    return text;
}

std::string ListTimeText(const LocalTime& time) {
    char text[64];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

std::string PreviewText(const char* bytes, size_t count) {
    if (!bytes) return std::string();
    const void* zero = std::memchr(bytes, 0, count);
    // With no zero byte among the count bytes, all of them are taken.
    size_t length = zero ? static_cast<size_t>(static_cast<const char*>(zero) - bytes) : count;
    return std::string(bytes, length);
}

ListMovePlan PlanListMove(int count, int from, int to) {
    ListMovePlan plan;
    // A -1 or a count from MoveTarget fails the range test here, and so does a move onto the same
    // row.
    if (from < 0 || to < 0 || from > count - 1 || to > count - 1 || from == to) return plan;
    plan.moves = true;
    // Downwards the copy goes behind the target row, so that the target row
    // closes up in front of it once the original is gone; upwards it goes in
    // front of the target row, and the original is pushed down by one.
    plan.insertAt = from < to ? to + 1 : to;
    // With from 1 and to 3, the copy goes in at 4 and the original stays at 1; once it is removed,
    // the copy sits at 3. With from 3 and to 1, the copy goes in at 1, pushing the original to 4.
    plan.removeAt = from > to ? from + 1 : from;
    return plan;
}

int MoveTarget(MoveButton button, int selected, int count) {
    switch (button) {
    case MoveButton::First: return 0;
    case MoveButton::Up: return selected - 1;
    case MoveButton::Down: return selected + 1;
    case MoveButton::Last: return count - 1;
    }
    return -1;
}

bool ReorderPages(PageList& list, const std::vector<const Page*>& order) {
    if (static_cast<int>(order.size()) != list.Count()) return false;
    std::vector<const Page*> present;
    for (int i = 0; i < list.Count(); ++i) present.push_back(list.At(i));
    std::vector<const Page*> wanted = order;
    std::sort(present.begin(), present.end(), std::less<const Page*>());
    std::sort(wanted.begin(), wanted.end(), std::less<const Page*>());
    // Comparing sorted pointers checks that order holds the list's records, each exactly once,
    // before anything is moved.
    if (present != wanted) return false;
    const int current = list.Current();
    for (int i = 0; i < list.Count(); ++i) {
        int at = i;
        while (list.At(at) != order[static_cast<size_t>(i)]) ++at;
        list.Move(at, i);
    }
    // The index is selected again, so the page now at that index becomes the current one.
    if (current >= 0) list.Select(current);
    return true;
}
