#include "common/fileio_win.h"

#include "common/handles_win.h"
#include "common/savetemp.h"

#include <cstring>
#include <memory>
#include <string>

bool IsReadOnlyFile(const char* path) {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
           (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

namespace {

struct FileSinkState {
    HANDLE file;
    bool failed;
};

bool WriteToFile(void* context, const void* data, size_t size) {
    FileSinkState& state = *static_cast<FileSinkState*>(context);
    const char* bytes = static_cast<const char*>(data);
    while (size > 0 && !state.failed) {
        const DWORD part = size > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(state.file, bytes, part, &written, nullptr) || written != part) {
            state.failed = true;
            break;
        }
        bytes += part;
        size -= part;
    }
    return !state.failed;
}

// Puts the complete temporary file in the place of the target.
bool PutInPlace(const char* temporary, const char* path) {
    if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) {
        // ReplaceFileA keeps the old file's creation time, attributes and
        // security, so a page keeps its creation date across saves on
        // Windows. Wine 8 does not implement it (it fails, last error 0);
        // MoveFileExA then replaces the file just as atomically, only
        // without carrying those over.
        if (ReplaceFileA(path, temporary, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
            return true;
        // With no backup file named, a failed ReplaceFileA leaves the old
        // file under its own name, so the fallback below cannot lose it.
    }
    return MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

}  // namespace

bool SaveFileAtomically(const char* path, TextSource source, void* context) {
    // Checked here because Wine, run as root, writes and renames over a
    // read-only file where Windows refuses; the program must refuse on both.
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }

    // In the target's folder, so that the final rename never crosses
    // volumes; named after the target, so that one left by a crash says what
    // it is and is removed at the next start (RemoveStaleSaveFiles).
    const std::string temporaryPath = SaveTemporaryPath(path, MAX_PATH);
    if (temporaryPath.empty()) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    const char* temporary = temporaryPath.c_str();
    // A left-over of an earlier crash is ours to overwrite, read-only or not.
    SetFileAttributesA(temporary, FILE_ATTRIBUTE_NORMAL);

    DWORD error = ERROR_SUCCESS;
    {
        UniqueFileHandle file(CreateFileA(temporary, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_ARCHIVE | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        if (!file) {
            error = GetLastError();
        } else {
            FileSinkState state = {file.get(), false};
            const ChunkSink sink = {WriteToFile, &state};
            const bool produced = source(context, sink);
            if (state.failed) {
                error = GetLastError();
                if (error == ERROR_SUCCESS) error = ERROR_WRITE_FAULT;
            } else if (!produced) {
                error = ERROR_CANCELLED;
            } else if (!FlushFileBuffers(file.get())) {
                error = GetLastError();
            } else if (!CloseHandle(file.release())) {
                error = GetLastError();
            }
        }
    }
    if (error == ERROR_SUCCESS && !PutInPlace(temporary, path)) {
        error = GetLastError();
        if (error == ERROR_SUCCESS) error = ERROR_ACCESS_DENIED;
    }
    if (error != ERROR_SUCCESS) {
        DeleteFileA(temporary);
        SetLastError(error);
        return false;
    }
    return true;
}

namespace {

struct MemorySource {
    const void* data;
    size_t size;
};

bool ProduceMemory(void* context, const ChunkSink& sink) {
    const MemorySource& memory = *static_cast<const MemorySource*>(context);
    return memory.size == 0 || sink.Write(memory.data, memory.size);
}

// Serves a file in the chunks a reader asks for, through a buffer that
// always looks one byte ahead. Wine's rich edit turns a CR LF pair that is
// split across two stream-in chunks into two line breaks, so a chunk that
// would end on CR while more bytes follow gives the CR to the next chunk.
struct BufferedFile {
    HANDLE file;
    char buffer[0x10000];
    size_t start = 0;
    size_t end = 0;
    bool atEnd = false;
};

bool FillTo(BufferedFile& f, size_t wanted) {
    if (f.start > 0) {
        std::memmove(f.buffer, f.buffer + f.start, f.end - f.start);
        f.end -= f.start;
        f.start = 0;
    }
    while (!f.atEnd && f.end < wanted) {
        DWORD got = 0;
        if (!ReadFile(f.file, f.buffer + f.end, static_cast<DWORD>(sizeof f.buffer - f.end), &got, nullptr))
            return false;
        if (got == 0) f.atEnd = true;
        f.end += got;
    }
    return true;
}

bool ReadChunk(void* context, void* out, size_t capacity, size_t* produced) {
    BufferedFile& f = *static_cast<BufferedFile*>(context);
    *produced = 0;
    if (capacity == 0) return true;
    if (capacity > sizeof f.buffer - 1) capacity = sizeof f.buffer - 1;
    // One byte more than asked for, to see what follows a final CR.
    if (f.end - f.start < capacity + 1 && !FillTo(f, capacity + 1)) return false;
    size_t count = f.end - f.start < capacity ? f.end - f.start : capacity;
    if (count > 1 && f.buffer[f.start + count - 1] == '\r' && f.start + count < f.end) --count;
    std::memcpy(out, f.buffer + f.start, count);
    f.start += count;
    *produced = count;
    return true;
}

}  // namespace

bool SaveBytesAtomically(const char* path, const void* data, size_t size) {
    MemorySource memory = {data, size};
    return SaveFileAtomically(path, ProduceMemory, &memory);
}

FileReadResult LoadFileText(const char* path, TextSink sink, void* context, FileTimes* times) {
    UniqueFileHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) return FileReadResult::CannotOpen;
    if (times != nullptr && !GetFileTime(file.get(), &times->creation, nullptr, &times->lastWrite))
        *times = FileTimes();
    // The buffer is large: keep it off the stack.
    std::unique_ptr<BufferedFile> buffered(new BufferedFile);
    buffered->file = file.get();
    const ChunkSource source = {ReadChunk, buffered.get()};
    return sink(context, source) ? FileReadResult::Done : FileReadResult::Failed;
}

bool ReadFileBytes(const char* path, size_t maxSize, std::vector<uint8_t>& bytes) {
    bytes.clear();
    UniqueFileHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) return false;
    // Read straight into the vector, sized to the file once (a settings file
    // of 3,000 pages is 4.5 MB); past that size (a file that grew meanwhile,
    // or the end) through a small buffer.
    LARGE_INTEGER size = {};
    if (GetFileSizeEx(file.get(), &size) && size.QuadPart > 0)
        bytes.reserve(static_cast<uint64_t>(size.QuadPart) < maxSize ? static_cast<size_t>(size.QuadPart) : maxSize);
    constexpr size_t kChunk = 0x40000;
    char spill[0x1000];
    while (bytes.size() < maxSize) {
        const size_t have = bytes.size();
        const size_t room = bytes.capacity() - have;
        size_t want = room > 0 ? (room < kChunk ? room : kChunk) : sizeof spill;
        if (want > maxSize - have) want = maxSize - have;
        DWORD got = 0;
        BOOL read;
        if (room > 0) {
            bytes.resize(have + want);
            read = ReadFile(file.get(), bytes.data() + have, static_cast<DWORD>(want), &got, nullptr);
            bytes.resize(have + (read ? got : 0));
        } else {
            read = ReadFile(file.get(), spill, static_cast<DWORD>(want), &got, nullptr);
            if (read) bytes.insert(bytes.end(), spill, spill + got);
        }
        if (!read) {
            bytes.clear();
            return false;
        }
        if (got == 0) break;
    }
    return true;
}

bool GetFileTimes(const char* path, FileTimes* times) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return false;
    times->creation = data.ftCreationTime;
    times->lastWrite = data.ftLastWriteTime;
    return true;
}

UniqueHeapBlock ReadWholeFile(const char* path) {
    UniqueFileHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_SEQUENTIAL_SCAN | FILE_ATTRIBUTE_ARCHIVE, nullptr));
    if (!file) return UniqueHeapBlock();
    DWORD size = GetFileSize(file.get(), nullptr);
    if (size == INVALID_FILE_SIZE || size == MAXDWORD) return UniqueHeapBlock();
    UniqueHeapBlock buffer(HeapAlloc(GetProcessHeap(), 0, size + 1));
    if (!buffer) return UniqueHeapBlock();
    DWORD read = 0;
    if (!ReadFile(file.get(), buffer.get(), size, &read, nullptr)) return UniqueHeapBlock();
    static_cast<char*>(buffer.get())[read] = '\0';
    return buffer;
}

int RemoveStaleSaveFiles(const char* folder) {
    std::string pattern = std::string(folder) + "*" + kSaveTemporarySuffix;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    int removed = 0;
    do {
        // The wildcard also matches short 8.3 names on Windows: the long
        // name decides.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !IsSaveTemporaryName(found.cFileName))
            continue;
        const std::string path = std::string(folder) + found.cFileName;
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (DeleteFileA(path.c_str())) ++removed;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return removed;
}
