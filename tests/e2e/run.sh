#!/bin/sh
# Runs one end-to-end scenario: run.sh TCLSH SCENARIO PROGRAM.
# The scenario and the program it starts use the X display in $DISPLAY (the
# one scripts/test.sh starts around ctest, shared safely: every run has an
# interpreter name of its own); without one, a private Xvfb is started.
if [ -n "$DISPLAY" ]; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1600x1200x24" "$@"
