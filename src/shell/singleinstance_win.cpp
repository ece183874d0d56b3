#include "shell/singleinstance_win.h"

const char kSingleInstanceMutexName[] = "Jotwick_SingleInstance";

namespace {
constexpr DWORD kPollMs = 50;
}  // namespace

bool SingleInstance::Claim(const char* windowClass, UINT activateMessage, DWORD waitMs) {
    // Owned from its creation: ten starts at once create it once, and the
    // other nine find it taken.
    SetLastError(ERROR_SUCCESS);
    mutex_.reset(CreateMutexA(nullptr, TRUE, kSingleInstanceMutexName));
    if (!mutex_) return true;  // no mutex to be had: the window check in start-up still guards
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
        owned_ = true;
        return true;
    }
    // The first instance may still be reading its files before its window
    // exists; look for the window, and wait on the mutex in between, which
    // the first instance gives up (or leaves abandoned) when it ends.
    for (DWORD waited = 0;; waited += kPollMs) {
        if (HWND running = FindWindowA(windowClass, nullptr)) {
            PostMessageA(running, activateMessage, 0, 0);
            mutex_.reset();
            return false;
        }
        if (waited >= waitMs) break;
        const DWORD result = WaitForSingleObject(mutex_.get(), kPollMs);
        if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) {
            owned_ = true;
            return true;
        }
    }
    // The first instance is busy without a window (a question before its
    // window, say): this start leaves it alone and ends.
    mutex_.reset();
    return false;
}

void SingleInstance::Release() {
    if (owned_) ReleaseMutex(mutex_.get());
    owned_ = false;
    mutex_.reset();
}
