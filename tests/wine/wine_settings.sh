# How every test runs Wine: silent, never offering to install .NET or a web
# browser engine, and with Qt writing its messages and test logs to the
# console, where on Windows it would send them to a debugger. Sourced, not run.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export QT_FORCE_STDERR_LOGGING=1
