// Streaming text into and out of a rich edit control, from and to memory or
// through a caller's source and sink. Every stream-in goes through the
// CR-safe chunking of common/streamchunk.h.
#pragma once
#include <windows.h>

#include <cstddef>

#include "common/streamchunk.h"
#include "common/handles_win.h"

// Replaces the control's text (or, with SFF_SELECTION in format, the
// selection) with size bytes of data; format is SF_TEXT or SF_RTF plus flags.
// False when the control reported an error.
bool StreamInFromMemory(HWND edit, UINT format, const char* data, std::size_t size);

// The same, reading from a source (a file, say) as the control asks for data.
// Replaces the selection with UTF-16 LE text from a memory block, in chunks
// that never split a CR LF pair, a code unit or a surrogate pair.
bool StreamInUtf16FromMemory(HWND edit, const char* data, std::size_t size);

bool StreamInFromSource(HWND edit, UINT format, StreamReadFn source, void* context);

// A sink that takes size bytes; false stops the stream as failed.
using StreamWriteFn = bool (*)(void* context, const char* data, std::size_t size);

// Writes the control's text (SF_TEXT or SF_RTF plus flags) to a sink.
bool StreamOutToSink(HWND edit, UINT format, StreamWriteFn sink, void* context);

// The control's text in one block of the process heap, NUL-terminated (the
// NUL is not counted in *size). An empty block on failure.
UniqueHeapBlock StreamOutToHeap(HWND edit, UINT format, std::size_t* size);
