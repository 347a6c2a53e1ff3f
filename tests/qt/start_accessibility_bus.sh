#!/bin/sh
# Starts the accessibility bus of the current D-Bus session, as a desktop does
# for a screen reader, then runs the given command. Qt's bridge to that bus is
# what makes Qt send accessibility events at all.
set -e
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
exec "$@"
