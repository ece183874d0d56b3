// Stepping between pages and the grouping of the page menu. Pure logic.
#pragma once
#include <string>
#include <vector>

// The page one step (-1 back, +1 forward) from current among count pages;
// past an end the other end when ring is set. -1 when nothing is to be
// selected (a single page, or an end without ring).
int StepTarget(int current, int count, int step, bool ring);

constexpr int kPageMenuGroupSize = 20;

struct PageMenuGroup {
    std::string label;   // "0001 - 0020": the full range even when fewer pages follow
    int first = 0;       // index of the first page in the group
    int count = 0;       // pages in the group (at most 20)
    bool holdsCurrent = false;
};

// The groups of twenty of the page menu; item i of a group sends command
// id first + i + 1.
std::vector<PageMenuGroup> PlanPageMenu(int pageCount, int current);
