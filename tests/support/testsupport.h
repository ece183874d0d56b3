// Helpers shared by the tests that run under Wine.
#pragma once
#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// "Z:\..." for a path of the Linux file system that builds and tests share.
std::string WinPath(const std::string& unixPath);

// A program folder of its own in the temporary folder: config\ copied from
// the source tree, memo\ created on request. Removed with everything in it.
class TempProgramFolder {
public:
    explicit TempProgramFolder(bool withMemo = true, bool withConfig = true);
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    const std::string& Path() const { return path_; }          // ends in a backslash
    std::string ModulePath() const { return path_ + "Jotwick.exe"; }
    std::string File(const std::string& relative) const { return path_ + relative; }
    void WriteFile(const std::string& relative, const std::string& bytes) const;
    std::string ReadFile(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    // Names of every file and folder below the folder, sorted.
    std::vector<std::string> Listing() const;

private:
    std::string path_;
};

// Names of every file and folder below a folder (given with its trailing
// backslash), relative to it and sorted.
std::vector<std::string> ListFolder(const std::string& folder);

void CopyFolder(const std::string& from, const std::string& to);
void DeleteFolder(const std::string& path);

struct RecordedBox {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

// Replaces every message box of the program while it lives: records each
// call and answers with the queued answers in turn (IDOK when none is left).
class ScriptedMessageBoxes {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    void Answer(int answer) { answers_.push_back(answer); }
    const std::vector<RecordedBox>& Boxes() const { return boxes_; }

private:
    static int Hook(HWND owner, const char* text, const char* caption, UINT type);
    std::deque<int> answers_;
    std::vector<RecordedBox> boxes_;
};

// Closes every popup menu that opens while it lives (a thread timer calls
// EndMenu inside the menu's own loop), so a context menu cannot block a test.
class AutoCloseMenus {
public:
    AutoCloseMenus();
    ~AutoCloseMenus();

private:
    UINT_PTR timer_;
};

// The popup menu that an action opened and its screen rectangle; the menu
// is closed as soon as it waits for the user. menu is null when none opened.
struct ShownMenu {
    HMENU menu = nullptr;
    RECT rect = {};
};
ShownMenu WatchPopupMenu(const std::function<void()>& action);

// The clipboard's text ("<busy>" when it cannot be opened), and putting one there.
std::string ClipboardText();
void SetClipboardText(const char* text);

// Dispatches the queued messages of this thread for about ms milliseconds.
void PumpMessages(DWORD ms);

// Reads a window's text.
std::string WindowText(HWND hwnd);

// A scalable face that the system lists for screen use (as the font dialog
// does), preferring the given one: tests never assume the host's fonts.
// Empty only when the system lists no such face at all.
std::string ListedFontFace(const char* preferred);
