// One Jotwick at a time in a session, whichever folder it runs from: a
// named mutex, taken before anything else is read or created, closes the
// gap between a start's check for a running window and its own window.
#pragma once
#include <windows.h>

#include "common/handles_win.h"

class SingleInstance {
public:
    SingleInstance() = default;
    ~SingleInstance() { Release(); }
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process is the one instance. Otherwise another start
    // holds the mutex: waits up to waitMs for its window of windowClass, posts
    // it activateMessage when it appears, and returns false. A first
    // instance that ends meanwhile hands the mutex over, and this start
    // becomes the instance after all (true).
    bool Claim(const char* windowClass, UINT activateMessage, DWORD waitMs);

    // Gives the mutex up once the main window is gone, so a start during the
    // rest of the shutdown does not wait for a window that will not come.
    void Release();

private:
    UniqueKernelHandle mutex_;
    bool owned_ = false;
};

// The name of the mutex: the same for every copy of the program.
extern const char kSingleInstanceMutexName[];
