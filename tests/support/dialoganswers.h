// Answers the modal dialogs that an action opens, one after another, from a
// thread timer that ticks inside their own modal loops. Every visible dialog
// of this thread ("#32770": the program's own, the file dialogs, the folder
// browser) that has not been answered yet gets the next answer. An answer
// that leaves its dialog open is followed, after a while, by a cancel; a
// dialog beyond the answers is cancelled at once: no test can hang on one.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class DialogAnswers {
public:
    using Answer = std::function<void(HWND dialog)>;
    explicit DialogAnswers(std::vector<Answer> answers);
    ~DialogAnswers();
    DialogAnswers(const DialogAnswers&) = delete;
    DialogAnswers& operator=(const DialogAnswers&) = delete;

    int Answered() const { return answered_; }
    // Dialogs that had to be cancelled: left open by their answer, or
    // opened when no answer was left.
    int Cancelled() const { return cancelled_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void OnTick();

    std::vector<Answer> answers_;
    int answered_ = 0;
    int cancelled_ = 0;
    HWND current_ = nullptr;  // the dialog answered last, while it lives
    int currentAge_ = 0;      // ticks since it was answered
    UINT_PTR timer_ = 0;
};

// The child of a dialog with the given id, and its text.
std::string DialogItemText(HWND dialog, int id);
// Presses a button of a dialog as a click does (posted, so a dialog that the
// click opens does not run inside the caller).
void ClickDialogButton(HWND dialog, int id);
