// The About box: the program's icon, name, version, copyright and web link.
#pragma once
#include <windows.h>

#include "shell/product.h"

constexpr int kAboutVersionId = 1000;  // the label that receives the version text
constexpr int kAboutIconResource = 103;
constexpr char kAboutCopyright[] = JOTWICK_COPYRIGHT;  // also in the version resource
// Display text and target of the web link.
constexpr char kAboutWebLink[] = "jotwick.example.org|https://jotwick.example.org/";

// Shows the About box, modal, owned by owner, in the user-interface font.
// Returns the dialog's result: 1 after OK, 0 after Esc or the close box, -1
// when it could not be shown.
INT_PTR ShowAboutBox(HWND owner);
