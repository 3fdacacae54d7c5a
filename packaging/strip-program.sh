#!/bin/sh
# Strips an installed program as Debian strips its own: symbols, debug information and the
# compiler's .comment and .note sections go.
exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"
