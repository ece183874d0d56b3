// The "LinkLabel" control: a clickable text that opens a link.
#pragma once
#include <windows.h>

constexpr char kLinkLabelClass[] = "LinkLabel";

bool RegisterLinkLabelClass(HINSTANCE instance);
