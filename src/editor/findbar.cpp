#include "editor/findbar.h"

// Turns a find or replace request into a search direction and a start range for the editor. A
// non-empty selection is stepped past by one character, so the match already selected is not found
// again. The replace helpers collapse a selection to one caret position. The layout puts the
// replace controls beside the find controls or under them, and two rows double the bar's height.
SearchPlan PlanSearch(FindDirection direction, CharSpan selection, bool matchCase, bool wholeWord) {
    SearchPlan plan;
    plan.matchCase = matchCase;
    plan.wholeWord = wholeWord;
    const bool empty = selection.first == selection.last;
    if (direction == FindDirection::Next) {
        plan.down = true;
        // Example: selection 10..15 searches from 11 to -1, and an empty caret at 10 searches from
        // 10.
        plan.range = {empty ? selection.first : selection.first + 1, -1};
    } else {
        plan.down = false;
        // Backward from one before the selection's end: 10..15 searches from 14 down to 0.
        plan.range = {empty ? selection.last : selection.last - 1, 0};
    }
    return plan;
}

CharSpan CollapseForReplace(FindDirection direction, CharSpan selection) {
    // Next keeps the start of the selection and Previous keeps its end.
    const int32_t at = direction == FindDirection::Next ? selection.first : selection.last;
    return {at, at};
}

CharSpan CaretAfterReplacePrevious(CharSpan match) { return {match.first, match.first}; }

FindBarRowLayout ComputeFindBarRows(bool twoRows) {
    // In two rows the replace controls stand under the find label, field
    // and buttons, 20 units lower.
    if (twoRows)
        return {{{kReplaceLabelId, {25, 23, 20, 14}},
                 {kReplaceFieldId, {45, 23, 80, 14}},
                 {kReplaceNextId, {130, 23, 20, 14}},
                 {kReplacePrevId, {150, 23, 20, 14}}}};
    // One row: the replace controls follow the find controls on the same row, at y 3.
    return {{{kReplaceLabelId, {180, 3, 20, 14}},
             {kReplaceFieldId, {200, 3, 80, 14}},
             {kReplaceNextId, {285, 3, 20, 14}},
             {kReplacePrevId, {305, 3, 20, 14}}}};
}

// Two rows are needed only when the marker's right edge lies strictly past the main window's right
// edge.
bool FindBarNeedsTwoRowsAt(int markerRight, int mainWindowRight) { return markerRight > mainWindowRight; }

int FindBarHeightUnits(bool twoRows) { return twoRows ? 2 * kFindBarRowUnits : kFindBarRowUnits; }
