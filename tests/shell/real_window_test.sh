#!/usr/bin/env bash
# Takes the real program from the login through the menu into a lesson, and out again, on an
# X server of its own.
#   real_window_test.sh PATH/TO/trigcourse
set -euo pipefail

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT

# The server picks a free display itself and names it when it is ready, so that tests started side
# by side never race for one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>/dev/null &
for ((tries = 0; tries < 100; ++tries)); do
  [[ -s "$folder/display" ]] && break
  sleep 0.1
done
[[ -s "$folder/display" ]] || { echo "Xvfb did not start" >&2 && exit 1; }
export DISPLAY=":$(head -n 1 "$folder/display")"
mkdir "$folder/course"
cp "$1" "$folder/course/trigcourse"
printf '%-21s991 ' 'Ann Lee' >"$folder/course/STUDENTS.DAT"
# The D-Bus library, which Qt loads on a real display, leaks a block of its own.
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb "$folder/course/trigcourse" &
program=$!

login='Log In'
menu='Trigonometry, Series and Probability'
lesson='Definition of Angle'

window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
# With no window manager, nothing else hands out the keyboard.
focus() { local id && id=$(window "$1") && xdotool windowfocus "$id" 2>/dev/null; }
ended() { ! kill -0 "$program" 2>/dev/null; }

# press_until WINDOW KEY CONDITION...: the key must do no harm when it arrives twice.
press_until() {
  local deadline=$((SECONDS + 60))
  until "${@:3}" >/dev/null; do
    if ((SECONDS > deadline)); then
      echo "pressing $2 in \"$1\" never led to: ${*:3}" >&2
      exit 1
    fi
    if focus "$1"; then xdotool key "$2"; fi
    sleep 0.3
  done
}

press_until "$login" alt+l window "$menu"
press_until "$menu" alt+s window "$lesson"
press_until "$lesson" Escape window "$menu"
press_until "$menu" alt+x ended
wait "$program"
