/*
 * Pure index arithmetic for stepping between pages and for splitting the page menu into groups of
 * twenty.
 */
#include "pages/pagenav.h"

#include <cstdio>

int StepTarget(int current, int count, int step, bool ring) {
    if (count <= 1) return -1;
    int target = current + step;
    if (target >= 0 && target < count) return target;
    if (!ring) return -1;
    // Example: with 5 pages and current 4, a step of +1 gives 0 with ring and -1 without it.
    return step < 0 ? count - 1 : 0;
}

std::vector<PageMenuGroup> PlanPageMenu(int pageCount, int current) {
    std::vector<PageMenuGroup> groups;
    for (int g = 0; g < pageCount; g += kPageMenuGroupSize) {
        PageMenuGroup group;
        char label[32];
        // Example: 25 pages give "0001 - 0020" with a count of 20, and "0021 - 0040" with a count
        // of 5.
        std::snprintf(label, sizeof label, "%04d - %04d", g + 1, g + kPageMenuGroupSize);
        group.label = label;
        group.first = g;
        group.count = pageCount - g < kPageMenuGroupSize ? pageCount - g : kPageMenuGroupSize;
        group.holdsCurrent = current >= g && current < g + group.count;
        groups.push_back(group);
    }
    return groups;
}
