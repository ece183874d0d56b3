// The find bar's arithmetic: where each search starts and ends, where the
// selection goes before a replacement and the caret after it, and which
// controls move when the bar takes two rows. Pure logic; the glue
// (findbar_win) reads the controls and applies the results.
#pragma once
#include <cstdint>

#include "common/dialogtemplate.h"

// Control ids of the bar.
constexpr int kFindBarCloseId = 1000;
constexpr int kFindFieldId = 1001;
constexpr int kFindNextId = 1002;
constexpr int kFindPrevId = 1003;
constexpr int kReplaceLabelId = 1004;
constexpr int kReplaceFieldId = 1005;
constexpr int kReplaceNextId = 1006;
constexpr int kReplacePrevId = 1007;
constexpr int kFindBarEndMarkerId = 1999;

// Each field takes part in a search or replacement with at most this many
// bytes, its terminating zero included (127 characters of text).
constexpr int kFindFieldBytes = 128;

// One row of the bar, in vertical dialog units.
constexpr int kFindBarRowUnits = 20;

// A range of character positions as the rich edit counts them; last may be
// -1 (the end of the text). A search range runs from first toward last, so
// a backward search has first >= last.
struct CharSpan {
    int32_t first = 0;
    int32_t last = 0;
};

enum class FindDirection { Next, Previous };

struct SearchPlan {
    CharSpan range;
    bool down = false;
    bool matchCase = false;
    bool wholeWord = false;
};

// The search of find next or find previous from the current selection
// (first <= last). Next starts one character after the start of a selection
// that is not empty, so the selected match is not found again but one that
// overlaps it is, and runs to the end of the text; Previous starts one
// character before the end of such a selection (at the caret when it is
// empty) and runs back to the start. Neither wraps around.
SearchPlan PlanSearch(FindDirection direction, CharSpan selection, bool matchCase, bool wholeWord);

// Before a replacement the selection collapses to its start (Next) or its
// end (Previous), so that the search that follows finds the selected match
// itself when it still matches.
CharSpan CollapseForReplace(FindDirection direction, CharSpan selection);

// Replace previous leaves the caret at the start of the replaced match, so
// that the next press goes on toward the start of the text. (Replace next
// leaves the caret where the replacement puts it: behind the new text.)
CharSpan CaretAfterReplacePrevious(CharSpan match);

// The four replace controls, one row or two. The find controls never move.
struct FindBarPlace {
    int id = 0;
    DialogRect rect;
};
constexpr int kFindBarMovingCount = 4;
struct FindBarRowLayout {
    FindBarPlace places[kFindBarMovingCount];
};
FindBarRowLayout ComputeFindBarRows(bool twoRows);

// The bar needs two rows when the right edge of its end marker (which stays
// at 330 units of the first row) lies right of the main window's right edge;
// both in screen coordinates.
bool FindBarNeedsTwoRowsAt(int markerRight, int mainWindowRight);

// The bar's height in vertical dialog units.
int FindBarHeightUnits(bool twoRows);
