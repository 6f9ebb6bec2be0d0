#!/usr/bin/env bash
# Uses the real program as a person does, in an X server of its own (Xvfb with openbox): opens
# each calculator in both languages with its shortcut, clicks into fields, types, calculates
# with Enter, keypad Enter or the button, reads results back the way a person copies them
# (select all, copy, clipboard) and counts the pixels of the title's and the composition
# message's colours on a screenshot.
#   e2e_test.sh MARIVO SCREENPROBE OUTDIR
# On failure it prints what it saw and leaves screenshots in OUTDIR. Every wait polls, up to
# E2E_TIMEOUT seconds (default 30): the machine may be busy with other work.
set -eEuo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 MARIVO SCREENPROBE OUTDIR" >&2
    exit 2
fi
marivo=$1 probe=$2 out=$3
timeout=${E2E_TIMEOUT:-30}

for tool in Xvfb openbox xdotool xclip xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "e2e: $tool is missing; scripts/setup.sh installs it" >&2
        exit 1
    fi
done

mkdir -p "$out"
rm -f "$out"/*.png # from an earlier run
tmp=$(mktemp -d)
xvfb_pid='' openbox_pid='' marivo_pid='' reported='' failed_command=''
# Remembered for the report should a command fail outside the checks.
trap 'failed_command=$BASH_COMMAND' ERR

stop() { # PID: ends one process this script started and reaps it
    if [ -n "$1" ] && kill -0 "$1" 2>/dev/null; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}
cleanup() {
    local status=$?
    if ((status != 0)) && [ -z "$reported" ]; then
        echo "e2e FAILED: status $status after: ${failed_command:-(unknown)}" >&2
        [ -n "${DISPLAY:-}" ] && screenshot failure && echo "screenshot: $out/failure.png" >&2
    fi
    stop "$marivo_pid"
    stop "$openbox_pid"
    stop "$xvfb_pid" # the clipboard helpers end with their display
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'failed_command="(stopped by SIGTERM)"; exit 143' TERM
trap 'failed_command="(stopped by SIGINT)"; exit 130' INT

# The program's own environment: a real X display, German regional settings (decimal comma,
# read from LC_ALL by Qt itself, so the C library's locale need not be generated), and no
# session services or settings from the machine it runs on.
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR=$tmp/runtime XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache
export DBUS_SESSION_BUS_ADDRESS=unix:path=$tmp/no-bus
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

now() { date +%s; }

# The screen probe is a test tool: in the sanitizer build its own leaks are not the program's.
probe() {
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "$probe" "$@"
}

# The whole screen, kept in OUTDIR for diagnosis.
screenshot() { # NAME
    probe 0 "$out/$1.png" 0 0 0 0 0 0 0 >/dev/null 2>&1 || true
}

fail() {
    reported=1
    echo "e2e FAILED: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        screenshot failure
        echo "screenshot: $out/failure.png" >&2
    fi
    for log in marivo openbox xvfb; do
        if [ -s "$tmp/$log.log" ]; then
            echo "--- $log output:" >&2
            tail -n 20 "$tmp/$log.log" >&2
        fi
    done
    exit 1
}

# Polls COMMAND every tenth of a second until it succeeds or the timeout passes.
wait_until() { # WHAT COMMAND...
    local what=$1
    shift
    local deadline=$(($(now) + timeout))
    until "$@"; do
        (($(now) < deadline)) || fail "no $what within ${timeout} s"
        sleep 0.1
    done
}

# --- the X server and the window manager -------------------------------------------------------

# -displayfd: the server picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$tmp/display" \
    >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
xvfb_ready() {
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended at its start"
    test -s "$tmp/display"
}
wait_until "X server" xvfb_ready
DISPLAY=:$(head -n 1 "$tmp/display")
export DISPLAY

openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
openbox_pid=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until "window manager" wm_ready

# --- windows -------------------------------------------------------------------------------------

active_window() { xdotool getactivewindow 2>/dev/null || true; }
is_active() { [ "$(active_window)" = "$window" ]; }
is_main() { [ "$(active_window)" = "$main" ]; }

# The one visible window titled TITLE, printed; fails while there is none or more than one.
visible_window() { # TITLE
    local ids
    ids=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) || return 1
    [ "$(wc -l <<<"$ids")" -eq 1 ] && echo "$ids"
}

# Every window maximises itself on activation; a click lands where it aims only once the window
# stopped moving.
settled() { # WINDOW
    local state geometry
    state=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null) || return 1
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] ||
        return 1
    geometry=$(xdotool getwindowgeometry "$1" 2>/dev/null) || return 1
    [ "$geometry" = "${last_geometry:-}" ] && return 0
    last_geometry=$geometry
    return 1
}

# Waits until the window titled TITLE is the visible, active, maximised one; sets $window.
wait_for_window() { # TITLE
    local title=$1 deadline=$(($(now) + timeout))
    window=
    until window=$(visible_window "$title"); do
        (($(now) < deadline)) || fail "no window \"$title\" within ${timeout} s"
        sleep 0.1
    done
    wait_until "activation of \"$title\"" is_active
    last_geometry=
    wait_until "maximised \"$title\"" settled "$window"
}

gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# Closes the calculator with its close button at X Y; the main window is the active one again
# before the next key goes out.
close_calculator() { # TITLE X Y
    click "$2" "$3"
    wait_until "closing of \"$1\"" gone "$1"
    wait_until "main window active again" is_main
}

# Opens a calculator with its shortcut from the active window. The calculators are made after
# the main window's first paint, so a shortcut pressed at once after the start may meet none
# yet: the first one is pressed again every two seconds, as a person would.
open_calculator() { # KEY TITLE
    local key=$1 title=$2 deadline=$(($(now) + timeout)) again=$(($(now) + 2))
    xdotool key "$key"
    until visible_window "$title" >/dev/null; do
        (($(now) < deadline)) || fail "$key opened no window \"$title\" within ${timeout} s"
        if [ -z "${opened_one:-}" ] && (($(now) >= again)); then
            xdotool key "$key"
            again=$(($(now) + 2))
        fi
        sleep 0.1
    done
    opened_one=1
    wait_for_window "$title"
}

exited() { ! kill -0 "$marivo_pid" 2>/dev/null; }

click() { # X Y: a left click at window coordinates of $window
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# --- fields --------------------------------------------------------------------------------------

clipboard() { xclip -selection clipboard -o 2>/dev/null || true; }
sentinel="(nothing copied: the field is empty or had no focus)"
holds_sentinel() { [ "$(clipboard)" = "$sentinel" ]; }

# The text of the field at X Y as a person reads it out: click into it, select all, copy, and
# read the clipboard. The clipboard first holds a text of its own, so that an answer from before
# the copy is never taken for the field's.
read_field() { # X Y
    local text deadline
    # xclip keeps serving the text in the background until the program takes the clipboard.
    printf '%s' "$sentinel" | xclip -selection clipboard -i >/dev/null 2>&1
    wait_until "clipboard reset" holds_sentinel
    click "$1" "$2"
    xdotool key ctrl+a ctrl+c
    deadline=$(($(now) + timeout))
    while :; do
        text=$(clipboard)
        [ "$text" != "$sentinel" ] && break
        (($(now) < deadline)) || break
        sleep 0.1
    done
    printf '%s' "$text"
}

# Checks the field at X Y against its expected text.
expect_field() { # WHAT X Y EXPECTED
    local seen
    seen=$(read_field "$2" "$3")
    [ "$seen" = "$4" ] || fail "$1: expected \"$4\", the window shows \"$seen\""
    echo "ok: $1 = $4"
}

# Types TEXT into the field at X Y over what it held; it must then hold exactly TEXT (an
# editable box completing a typed "8" to its item "80" fails here).
type_into() { # WHAT X Y TEXT
    click "$2" "$3"
    xdotool key ctrl+a
    xdotool type -- "$4"
    expect_field "$1 as typed" "$2" "$3" "$4"
}

# At least MIN pixels of exactly R G B in the rectangle X Y W H of $window.
expect_colour() { # WHAT X Y W H R G B MIN
    local what=$1 min=$9 count deadline=$(($(now) + timeout))
    local png
    png="$out/$(tr -c 'A-Za-z0-9\n' - <<<"$what").png"
    while :; do
        count=$(probe "$window" "$png" "$2" "$3" "$4" "$5" "$6" "$7" "$8" 2>>"$tmp/probe.log") ||
            count="(no grab)"
        [[ $count =~ ^[0-9]+$ ]] && ((count >= min)) && break
        (($(now) < deadline)) ||
            fail "$what: $count pixels of ($6,$7,$8) in ${4}x$5+$2+$3, expected at least $min;" \
                "screenshot: $png"
        sleep 0.2
    done
    rm -f "$png"
    echo "ok: $what, $count pixels of ($6,$7,$8)"
}

# --- the cases -----------------------------------------------------------------------------------

navy=(0 0 128)
red=(255 0 0)

# Mix correction, keypad Enter in the desired O2 field; the twins compute with their own
# defaults (21 and 20,8 % O2 in the nitrox).
correction() { # LANG
    open_calculator ctrl+k gasfit
    click 388 304 # desired O2
    xdotool key KP_Enter
    if [ "$1" = de ]; then
        expect_field "$1 correction: reduce pressure" 416 408 "36,5"
        expect_field "$1 correction: resulting tank pressure" 416 448 "163,5"
    else
        expect_field "$1 correction: reduce pressure" 416 408 "35,9"
        expect_field "$1 correction: resulting tank pressure" 416 448 "164,1"
    fi
    expect_field "$1 correction: topping gas" 432 488 "Luft"
    expect_colour "$1 correction title" 296 8 300 56 "${navy[@]}" 20
    close_calculator gasfit 644 368
}

# Gas choice, a typed max. pO2 that starts a list item, calculated with the button.
gas_choice() { # LANG
    local title_x=96
    [ "$1" = en ] && title_x=144
    open_calculator ctrl+g GASWAHL
    type_into "$1 gas choice: max. pO2" 320 132 "1"
    click 724 428 # Calculate
    expect_field "$1 gas choice: % O2" 182 384 "16,7"
    expect_field "$1 gas choice: max. pO2 after Calculate" 320 132 "1"
    expect_colour "$1 gas choice title" "$title_x" 8 700 30 "${navy[@]}" 20
    close_calculator GASWAHL 724 324
}

# Fill plan: the worked example with Enter in a field, a typed residual pressure, then a target
# that does not add up.
fill_plan() { # LANG
    local o2_y=440 message_y=550 # the English design sets the O2 row lower
    [ "$1" = en ] && o2_y=448
    open_calculator ctrl+m BLENDA
    click 200 152 # target %O2
    xdotool key Return
    expect_field "$1 fill plan: fill with O2 up to" 428 "$o2_y" "49,7"
    type_into "$1 fill plan: residual pressure" 690 255 "8"
    xdotool key Return
    expect_field "$1 fill plan: fill with O2 up to, 8 bar residual" 428 "$o2_y" "56,7"
    expect_colour "$1 fill plan title" 288 16 300 56 "${navy[@]}" 20
    type_into "$1 fill plan: target %He" 440 152 "1"
    xdotool key Return
    expect_colour "$1 fill plan composition message" 24 "$message_y" 760 30 "${red[@]}" 20
    close_calculator BLENDA 592 324
}

# Blending station: Enter in the cylinder's volume plans the shop's banks it opens with; the
# oxygen comes from the emptier bank, to 45,0 bar, in both twins.
blending_station() { # LANG
    local title=Mischstation
    [ "$1" = en ] && title="Blending station"
    open_calculator ctrl+l "$title"
    click 56 100 # the cylinder's volume
    xdotool key Return
    expect_field "$1 blending station: first step fills to" 204 530 "45,0 bar"
    expect_field "$1 blending station: last step fills to" 204 582 "200,0 bar"
    expect_colour "$1 blending station title" 24 4 300 36 "${navy[@]}" 20
    close_calculator "$title" 1093 52
}

env LC_ALL=de_DE.UTF-8 "$marivo" >"$tmp/marivo.log" 2>&1 &
marivo_pid=$!
wait_for_window MARIVO
main=$window

for lang in de en; do
    if [ "$lang" = en ]; then
        xdotool key Right # the language buttons have the main window's focus
    fi
    correction "$lang" # first: its results tell the twins apart
    gas_choice "$lang"
    fill_plan "$lang"
    blending_station "$lang"
done

# Ctrl+B ends the program, with exit status 0.
xdotool key ctrl+b
wait_until "end of the program after Ctrl+B" exited
status=0
wait "$marivo_pid" || status=$?
marivo_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "ok: Ctrl+B ended the program"

# Started in imperial units, the German mix correction reads its 3000 psi default: 206,84 bar
# + 1 bar absolute, of which 2/11 are bled for 32 % down to 30 % with air, 37,79 bar or
# 548,1 psi, shown up as 549; 169,05 bar or 2451,9 psi are left, shown down as 2451.
env LC_ALL=de_DE.UTF-8 "$marivo" --units imperial >"$tmp/marivo.log" 2>&1 &
marivo_pid=$!
wait_for_window MARIVO
main=$window
open_calculator ctrl+k gasfit
click 388 304 # desired O2
xdotool key KP_Enter
expect_field "imperial correction: reduce pressure" 416 408 "549"
expect_field "imperial correction: resulting tank pressure" 416 448 "2451"
close_calculator gasfit 644 368
xdotool key ctrl+b
wait_until "end of the imperial program after Ctrl+B" exited
wait "$marivo_pid" || fail "the program in imperial units ended with status $?"
marivo_pid=
echo "e2e: all checks passed"
