// Small owners for Win32 handles and heap blocks, so every error path cleans
// up by itself.
#pragma once
#include <windows.h>

#include <utility>

// Owns one value of T and closes it with Traits::close when destroyed or reset. Traits::invalid is
// the empty value, which is never closed. Move-only, so each resource has a single owner.
template <typename T, typename Traits>
class UniqueResource {
public:
    UniqueResource() = default;
    explicit UniqueResource(T value) : value_(value) {}
    ~UniqueResource() { reset(); }
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;
    UniqueResource(UniqueResource&& other) noexcept : value_(std::exchange(other.value_, Traits::invalid())) {}
    UniqueResource& operator=(UniqueResource&& other) noexcept {
        // The self-check keeps a self-move from emptying the object; otherwise the held value is
        // closed and the other's value is taken.
        if (this != &other) reset(std::exchange(other.value_, Traits::invalid()));
        return *this;
    }
    T get() const { return value_; }
    explicit operator bool() const { return value_ != Traits::invalid(); }
    // Hands the value back without closing it, leaving this object empty. The caller owns it from
    // then on, as SaveFileAtomically does to check CloseHandle's own result.
    T release() { return std::exchange(value_, Traits::invalid()); }
    // Closes the current value, if any, then stores value. With no argument the owner becomes
    // empty.
    void reset(T value = Traits::invalid()) {
        if (value_ != Traits::invalid()) Traits::close(value_);
        value_ = value;
    }

private:
    T value_ = Traits::invalid();
};

// CreateFileA reports failure as INVALID_HANDLE_VALUE rather than null, so file handles test
// against that.
struct FileHandleTraits {
    static HANDLE invalid() { return INVALID_HANDLE_VALUE; }
    static void close(HANDLE h) { CloseHandle(h); }
};
// Kernel objects other than files (mutexes, events) are null when absent.
struct KernelHandleTraits {
    static HANDLE invalid() { return nullptr; }
    static void close(HANDLE h) { CloseHandle(h); }
};
// FindFirstFileA also fails with INVALID_HANDLE_VALUE, and its handles close with FindClose, not
// CloseHandle.
struct FindHandleTraits {
    static HANDLE invalid() { return INVALID_HANDLE_VALUE; }
    static void close(HANDLE h) { FindClose(h); }
};
struct HeapBlockTraits {
    static void* invalid() { return nullptr; }
    static void close(void* p) { HeapFree(GetProcessHeap(), 0, p); }
};
struct GdiObjectTraits {
    static HGDIOBJ invalid() { return nullptr; }
    static void close(HGDIOBJ h) { DeleteObject(h); }
};
struct GlobalBlockTraits {
    static HGLOBAL invalid() { return nullptr; }
    static void close(HGLOBAL h) { GlobalFree(h); }
};

using UniqueFileHandle = UniqueResource<HANDLE, FileHandleTraits>;
using UniqueKernelHandle = UniqueResource<HANDLE, KernelHandleTraits>;
using UniqueFindHandle = UniqueResource<HANDLE, FindHandleTraits>;
using UniqueHeapBlock = UniqueResource<void*, HeapBlockTraits>;
using UniqueGdiObject = UniqueResource<HGDIOBJ, GdiObjectTraits>;
using UniqueGlobal = UniqueResource<HGLOBAL, GlobalBlockTraits>;
