#!/usr/bin/env bash
# Runs a Windows test program under Wine for ctest. Wine's helper processes
# (the server, the virtual desktop, device services) outlive the program and
# would inherit ctest's pipe, keeping it open until they end; so the program
# writes to a file, and only the program itself is waited for.
out="$(mktemp)"
wine "$@" >"$out" 2>&1 &
pid=$!
wait "$pid"
status=$?
cat "$out"
rm -f "$out"
exit "$status"
