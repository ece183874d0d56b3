// The arithmetic and the texts of the page settings dialogs and the page
// list: what their Win32 glue computes before it touches a control. Pure
// logic: no Windows headers.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "pages/pagelist.h"
#include "pages/pagenames.h"

// The name box of the page settings holds a whole page name (the 64-byte
// field without its terminator).
constexpr int kPageNameBoxLimit = 63;
// The name box of the default page settings lets 32 characters be typed, but
// the prefix field holds 31 and its terminator: a 32nd character is dropped
// when the dialog takes the text.
constexpr int kPrefixBoxLimit = 32;
constexpr int kPrefixTakenChars = 31;

// The nine characters a page name cannot hold, each two separated by a blank.
extern const char kProhibitedCharsText[];

// The tab widths the dialogs offer; any other stored width is shown, and
// kept, as 4.
bool IsOfferedTabWidth(int width);
int OfferedTabWidth(int width);

// The first maxChars bytes of text (all of it when shorter; "" for null).
std::string CutText(const char* text, size_t maxChars);

// "<face> <points>pt": the font description of the settings dialogs.
std::string FontDescription(const char* face, int points);

// "yyyy/mm/dd hh:mm:ss" for the time columns of the page list, the year with
// all its digits.
std::string ListTimeText(const LocalTime& time);

// The bytes of a preview as text: up to the first zero byte, at most count.
std::string PreviewText(const char* bytes, size_t count);

// How one row of the page list moves from `from` to `to` among `count` rows:
// a copy is inserted at insertAt, the original (then at removeAt) is deleted,
// and the row ends at `to`. moves is false when either index is outside the
// rows or both are the same: nothing happens then.
struct ListMovePlan {
    bool moves = false;
    int insertAt = -1;
    int removeAt = -1;
};
ListMovePlan PlanListMove(int count, int from, int to);

// Where each move button sends the selected row (selected is -1 when no row
// is selected; the move plan then refuses it).
enum class MoveButton { First, Up, Down, Last };
int MoveTarget(MoveButton button, int selected, int count);

// Puts the pages of the list into the given order (every record of the list
// exactly once; false, with the list unchanged, otherwise). The page at the
// current index afterwards is the one that now stands there: the index stays.
bool ReorderPages(PageList& list, const std::vector<const Page*>& order);
