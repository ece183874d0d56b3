/*
 * Owns the single process-wide ShellState behind the Shell() accessor.
 */
#include "common/shellstate_win.h"

namespace {
ShellState g_shell;
}  // namespace

ShellState& Shell() { return g_shell; }
