#!/usr/bin/env bash
# Takes the real program from the login through the menu into a lesson, and out again, on an
# X server of its own; then into a lesson once more, and takes the server away.
#   real_window_test.sh PATH/TO/trigcourse
set -euo pipefail

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT

login='Log In'
menu='Trigonometry, Series and Probability'
lesson='Definition of Angle'

answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }

# start_server [DISPLAY]: starts a server, on a display that it picks itself unless one is named, so
# that tests started side by side never race for one, and waits until it takes connections.
start_server() {
  rm -f "$folder/display"
  Xvfb "$@" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" \
    2>"$folder/Xvfb.log" &
  server=$!
  for ((tries = 0; tries < 100; ++tries)); do
    [[ -s "$folder/display" ]] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  [[ -s "$folder/display" ]] || return 1
  export DISPLAY=":$(head -n 1 "$folder/display")"
  for ((tries = 0; tries < 100; ++tries)); do
    answers && return 0
    sleep 0.1
  done
  return 1
}

stop_server() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
}

window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
# With no window manager, nothing else hands out the keyboard.
focus() { local id && id=$(window "$1") && xdotool windowfocus "$id" 2>/dev/null; }
ended() { ! kill -0 "$program" 2>/dev/null; }

# press_until WINDOW KEY CONDITION...: the key must do no harm when it arrives twice.
press_until() {
  local deadline=$((SECONDS + 60))
  until "${@:3}" >/dev/null; do
    if [[ $3 != ended ]] && ended; then
      echo "the program ended while waiting in \"$1\" for: ${*:3}" >&2
      return 1
    fi
    if ((SECONDS > deadline)); then
      echo "pressing $2 in \"$1\" never led to: ${*:3}" >&2
      return 1
    fi
    if focus "$1"; then xdotool key "$2"; fi
    sleep 0.3
  done
}

start_program() {
  rm -rf "$folder/course" && mkdir "$folder/course"
  cp "$1" "$folder/course/trigcourse"
  printf '%-21s991 ' 'Ann Lee' >"$folder/course/STUDENTS.DAT"
  # The D-Bus library, which Qt loads on a real display, leaks a block of its own.
  ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb "$folder/course/trigcourse" >"$folder/course.log" 2>&1 &
  program=$!
}

walk_through() {
  start_program "$1"
  press_until "$login" alt+l window "$menu" &&
    press_until "$menu" alt+s window "$lesson" &&
    press_until "$lesson" Escape window "$menu" &&
    press_until "$menu" alt+x ended &&
    wait "$program"
}

# The server goes away in the middle of a lesson. Qt then ends the program at once, and what it says
# must be the last word: no crash may follow it.
outlive_server() {
  start_program "$1"
  press_until "$login" alt+l window "$menu" && press_until "$menu" alt+s window "$lesson" || return 1
  stop_server
  local status=0
  wait "$program" || status=$?
  if ((status != 1)) || ! tail -n 1 "$folder/course.log" | grep -q '^The X11 connection broke'; then
    echo "when its X server went away, the program ended with status $status:" >&2
    cat "$folder/course.log" >&2
    exit 1
  fi
}

# A server that stops answering, or that the program cannot reach, is the machine's fault, not the
# program's: that alone earns one more try, on a server of its own and on another display.
for try in 1 2; do
  display=()
  ((try == 1)) || display=(":$((100 + RANDOM % 900))")
  if ! start_server "${display[@]}"; then
    echo "Xvfb did not start on a display that takes connections:" >&2
    cat "$folder/Xvfb.log" >&2
    stop_server
    continue
  fi
  if walk_through "$1" && outlive_server "$1"; then exit 0; fi
  kill "$program" 2>/dev/null || true
  if answers && ! grep -q 'could not connect to display' "$folder/course.log"; then
    cat "$folder/course.log" >&2
    exit 1
  fi
  echo "the X server on $DISPLAY could not be reached (try $try):" >&2
  cat "$folder/course.log" "$folder/Xvfb.log" >&2
  stop_server
done
exit 1
