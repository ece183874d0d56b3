// Reading and writing whole files: the page files, the settings file and
// the text files of config\.
// A write never destroys what is on disk: it goes to a temporary file in the
// same folder that replaces the old file only once it is complete. The text
// comes from and goes to callbacks, so the editor's stream callbacks plug in
// without this code knowing about the editor.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/handles_win.h"

// True when the path names an existing file (not a folder) that carries the
// read-only attribute.
bool IsReadOnlyFile(const char* path);

// Where a writer puts the bytes of the file, chunk by chunk. Write returns
// false when the bytes could not be stored; the writer is then to stop.
struct ChunkSink {
    bool (*write)(void* sinkContext, const void* data, size_t size);
    void* sinkContext;
    bool Write(const void* data, size_t size) const { return write(sinkContext, data, size); }
};
// Produces the whole text into the sink; false when it failed (a refused
// chunk included): the file on disk is then left as it was.
using TextSource = bool (*)(void* context, const ChunkSink& sink);

// Where a reader takes the bytes of the file from. Read fills at most
// `capacity` bytes and sets *produced (0 at the end); false on a read error.
// A chunk never ends on CR while more bytes follow (see the .cpp).
struct ChunkSource {
    bool (*read)(void* sourceContext, void* buffer, size_t capacity, size_t* produced);
    void* sourceContext;
    bool Read(void* buffer, size_t capacity, size_t* produced) const {
        return read(sourceContext, buffer, capacity, produced);
    }
};
// Consumes the text from the source; false when it failed.
using TextSink = bool (*)(void* context, const ChunkSource& source);

struct FileTimes {
    FILETIME creation = {};
    FILETIME lastWrite = {};
};

// Writes the file from the source through a temporary file in the same
// folder. False (with nothing changed on disk and no temporary file left)
// when the target is read-only or a folder, the temporary file cannot be
// made, the source fails, a write or the flush fails, or the replacement
// fails. GetLastError tells why.
bool SaveFileAtomically(const char* path, TextSource source, void* context);
// The same for bytes held in memory.
bool SaveBytesAtomically(const char* path, const void* data, size_t size);

enum class FileReadResult {
    Done,        // the whole file went to the sink
    CannotOpen,  // missing, locked, a folder: the sink was not called
    Failed,      // opened, but reading or the sink failed
};
// Opens the file for reading (read sharing, sequential scan), takes its
// creation and last-write times (when times is given), and feeds it to the
// sink.
FileReadResult LoadFileText(const char* path, TextSink sink, void* context, FileTimes* times);

// Reads at most maxSize bytes of the file into bytes. False when it cannot
// be opened or read.
bool ReadFileBytes(const char* path, size_t maxSize, std::vector<uint8_t>& bytes);

// Removes the temporary files that saves interrupted by a crash left in the
// folder (a path ending in a backslash); nothing else. Returns how many.
// Only for start-up, before anything is saved.
int RemoveStaleSaveFiles(const char* folder);

// The creation and last-write times of a file or folder; false when it does
// not exist.
bool GetFileTimes(const char* path, FileTimes* times);

// The whole file followed by one NUL, in a block of the process heap; empty
// (false) when the file cannot be opened or read.
UniqueHeapBlock ReadWholeFile(const char* path);
