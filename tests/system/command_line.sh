#!/usr/bin/env bash
# The game takes no command line: whatever arguments it is started with,
# nonsense, garbage bytes or Qt's own options that would change it or stop it
# (-platform, -style, -display, -qwindowtitle, -reverse, --help), it opens its
# window as always, says nothing about them, and ends cleanly when asked to close.
#
# Run under an X server: xvfb-run -a command_line.sh PROGRAM RUN_WITH_NO_ARGUMENTS
source "$(dirname "$0")/../support/x_session.sh"
program=$1
run_with_no_arguments=$2
long_argument=$(head -c 65536 /dev/zero | tr '\0' 'x')

# Starts the program with the given command line, and checks that it opens its
# window, keeps its title, answers once up, ends with status 0 at a close
# request and printed nothing about its arguments.
check() {
    local name=$1
    shift
    local log="$scratch/log"
    "$@" >"$log" 2>&1 &
    local pid=$!
    local main
    main=$(window_named "$main_title") || fail "$name: no main window with its own title; $(cat "$log")"
    wait_for_program "$main" || fail "$name: the program stopped answering; $(cat "$log")"
    as_window_manager close "$main"
    ends_cleanly "$pid" "$log" "$name"
    if grep -i -E 'style|platform|usage|unknown|option|argument|hacked|nonsense' "$log" >&2; then
        fail "$name: the program spoke of its arguments"
    fi
    echo "ignored: $name"
}

check "no arguments" "$program"
check "-platform nonsense" "$program" -platform nonsense
check "-platform with nothing after it" "$program" -platform
check "-style x" "$program" -style x
check "-style with nothing after it" "$program" -style
check "--help" "$program" --help
check "-display of no server" "$program" -display :987
check "-qwindowtitle Hacked" "$program" -qwindowtitle Hacked
check "-reverse, -session, -qwindowgeometry, -stylesheet" \
    "$program" -reverse -session nonsense -qwindowgeometry 10x10+0+0 -stylesheet /nonexistent.qss
check "garbage bytes" "$program" $'\xff\xfe\x80' $'\x01\x02\x1b[31m' '' '-' '--' '%s%n%s%n'
check "a 64 KiB argument" "$program" "$long_argument"
check "not even its own name (argc 0)" "$run_with_no_arguments" "$program"
echo "command line ignored: 1 passed, 0 failed"
