// A page file streamed into the editor in the form the file has, and the
// editor's text streamed out in the form it is to be saved in (see
// pages/textencoding.h for the forms).
#pragma once
#include <windows.h>

#include <cstdint>

#include "common/fileio_win.h"
#include "pages/textencoding.h"

struct PageTextIn {
    PageTextForm form;       // the form to save the page back in
    bool tooLarge = false;   // more than the editor's own limit
};

// Called once the encoding is known and before the text streams in, when
// the file holds more characters than the editor is set up for.
using TooLargeNotice = void (*)();

// Replaces the editor's text with the file's text from the source.
// fileSize is the file's size in bytes: the editor's limit is raised to fit
// it, so the editor never cuts a file. False when reading failed.
bool StreamPageTextIn(HWND editor, const ChunkSource& source, uint64_t fileSize, TooLargeNotice notice,
                      PageTextIn* result);

// Writes the editor's text to the file at path (atomically: see
// SaveFileAtomically) in the given form, and sets *form to the form written:
// an ANSI page with characters the code page cannot hold exactly (no
// substitute, no best-fit look-alike) becomes UTF-8 with its mark. False,
// with the file as it was, when the save failed.
bool SavePageText(const char* path, HWND editor, PageTextForm* form);
