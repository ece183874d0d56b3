/*
 * A single thread timer drives every answer: each tick looks for the enabled, visible dialog of
 * the calling thread, hands the next answer to a dialog not seen before, and cancels one that
 * stays open too long or appears once the answers have run out. Tick serves only the instance in
 * g_active, the one constructed last. The timer has no window, so its WM_TIMER messages are
 * dispatched by whatever message loop is running, including a dialog's modal loop, which is how
 * answers reach dialogs opened inside the test's own action.
 */
#include "dialoganswers.h"

namespace {

constexpr UINT kTickMs = 20;
constexpr int kPatienceTicks = 250;  // 5 s for an answered dialog to close

// The instance Tick forwards to; a destructor clears it only when it still points at that
// instance, so ending an older instance leaves a newer one served.
DialogAnswers* g_active = nullptr;

struct Search {
    HWND found = nullptr;
};

// The dialog the user could act on: visible and enabled (an owner under a
// dialog of its own is disabled).
BOOL CALLBACK FindDialog(HWND window, LPARAM context) {
    char cls[16] = {};
    GetClassNameA(window, cls, sizeof cls);
    if (lstrcmpA(cls, "#32770") == 0 && IsWindowVisible(window) && IsWindowEnabled(window)) {
        reinterpret_cast<Search*>(context)->found = window;
        // FALSE ends the enumeration at the first match.
        return FALSE;
    }
    return TRUE;
}

// Posted, so the cancel runs in the dialog's own loop after the tick returns.
void Cancel(HWND dialog) { PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

}  // namespace

DialogAnswers::DialogAnswers(std::vector<Answer> answers) : answers_(std::move(answers)) {
    g_active = this;
    timer_ = SetTimer(nullptr, 0, kTickMs, Tick);
}

DialogAnswers::~DialogAnswers() {
    KillTimer(nullptr, timer_);
    if (g_active == this) g_active = nullptr;
}

void CALLBACK DialogAnswers::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (g_active) g_active->OnTick();
}

void DialogAnswers::OnTick() {
    // A destroyed dialog is forgotten, so the next dialog found counts as new.
    if (current_ && !IsWindow(current_)) current_ = nullptr;
    Search search;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&search));
    HWND dialog = search.found;
    if (current_) {
        // While the answered dialog is still the one found, or none is enabled, it ages one tick;
        // the == fires the cancel once, on the 250th tick.
        if (dialog == current_ || dialog == nullptr) {
            if (++currentAge_ == kPatienceTicks) {
                ++cancelled_;
                Cancel(current_);
            }
            return;
        }
    }
    if (!dialog) return;
    // With no answers left the dialog is cancelled at once and tracked as current, so later ticks
    // only age it instead of cancelling it again.
    if (answered_ >= static_cast<int>(answers_.size())) {
        ++cancelled_;
        Cancel(dialog);
        current_ = dialog;
        currentAge_ = 0;
        return;
    }
    current_ = dialog;
    currentAge_ = 0;
    // Counted first: the answer may open a dialog whose loop ticks again.
    const Answer& answer = answers_[answered_++];
    answer(dialog);
}

std::string DialogItemText(HWND dialog, int id) {
    char text[1024] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

void ClickDialogButton(HWND dialog, int id) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
