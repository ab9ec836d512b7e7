# Drives the real heatquiz binary through the X server only, as a user would: pages are found by
# their captions, controls are clicked at their designed places, and keys go to the focused window.
# Sourced by the scenarios, which run under scripts/with-xvfb with HEATQUIZ set to the binary.
# shellcheck disable=SC2153 # X, Y, WIDTH and HEIGHT are set by the eval in read_geometry
set -euo pipefail
export LC_ALL=C.UTF-8   # the result page's caption is Cyrillic

: "${HEATQUIZ:?the heatquiz binary}"
wait_seconds=15

# Designed places in twips (15 to a pixel), from each page's top-left client corner.
captions=(1 2 3 4 5 Результат)
declare -A client=([1]="10395 2340" [2]="7830 2940" [3]="9780 2940" [4]="6225 2940" [5]="10755 2955"
                   [Результат]="7875 3570")
declare -A option_places=([1]="840 480 840 900 840 1320" [2]="840 1000 840 1400 840 1800"
                          [3]="840 1000 840 1380 840 1780" [4]="960 1080 960 1480 960 1920"
                          [5]="840 960 840 1380 840 1800")
declare -A command_place=([1]="4800 1800" [2]="3360 2400" [3]="4560 2400" [4]="2640 2400" [5]="4410 2400"
                          [Результат]="3360 2198")
declare -A label2_rect=([1]="3720 1800 975 495" [2]="2520 2400 735 495" [3]="3720 2400 735 495"
                        [4]="1680 2400 735 495" [5]="3570 2400 735 495" [Результат]="3600 1478 735 495")
option_size=255
command_size="1215 495"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Polls a command until it succeeds; a wait never goes unbounded.
wait_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + wait_seconds))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out after ${wait_seconds}s waiting for $what"
    sleep 0.05
  done
}

pixels() { echo $(((2 * $1 + 15) / 30)); }

window_of() { xdotool search --name "^$1\$" 2>/dev/null | head -n 1 || true; }

map_state() { xwininfo -id "$1" | sed -n 's/^ *Map State: //p'; }

is_viewable() {
  local window
  window=$(window_of "$1")
  [ -n "$window" ] && [ "$(map_state "$window")" = IsViewable ]
}

is_unmapped() { [ "$(map_state "$(window_of "$1")")" = IsUnMapped ]; }

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(window_of "$1")" ]; }

# Sets X, Y, WIDTH and HEIGHT to the page window's place on the screen, in pixels.
read_geometry() { eval "$(xdotool getwindowgeometry --shell "$(window_of "$1")")"; }

click_rect() {
  local caption=$1 left=$2 top=$3 width=$4 height=$5
  read_geometry "$caption"
  xdotool mousemove $((X + $(pixels "$left") + $(pixels "$width") / 2)) \
    $((Y + $(pixels "$top") + $(pixels "$height") / 2)) click --delay 0 1
}

pick() {
  local places
  read -ra places <<<"${option_places[$1]}"
  click_rect "$1" "${places[2 * $2 - 2]}" "${places[2 * $2 - 1]}" "$option_size" "$option_size"
}

# shellcheck disable=SC2086 # the places are lists of numbers
press_next() { click_rect "$1" ${command_place[$1]} $command_size; }

# Keys go to whichever window has the X focus, so first make sure it is the page's.
key_on() {
  wait_until "page $1 to have the focus" has_focus "$1"
  xdotool key "$2"
}

# How many colours the page's Label2 shows: one while it is blank.
label2_colours() {
  local rect
  read -ra rect <<<"${label2_rect[$1]}"
  import -window "$(window_of "$1")" \
    -crop "$(pixels "${rect[2]}")x$(pixels "${rect[3]}")+$(pixels "${rect[0]}")+$(pixels "${rect[1]}")" \
    +repage -format %k info:
}
label2_blank() { (($(label2_colours "$1") == 1)); }
label2_written() { (($(label2_colours "$1") > 1)); }

# A mark or a score has appeared in the page's Label2: the press has been handled.
expect_label2_written() { wait_until "Label2 of page $1 to show a text" label2_written "$1"; }

viewable_pages() {
  local caption
  for caption in "${captions[@]}"; do
    if is_viewable "$caption"; then echo "$caption"; fi
  done
}

# The page is on screen at its designed client size, centred, with the focus, the page before it
# has been unmapped, and no page after it has a window yet.
expect_opened() {
  local caption=$1 previous=${2:-}
  wait_until "page $caption to be mapped" is_viewable "$caption"
  [ -z "$previous" ] || wait_until "page $previous to be unmapped" is_unmapped "$previous"
  [ "$(viewable_pages)" = "$caption" ] || fail "pages on screen: $(viewable_pages | tr '\n' ' ')"

  local size screen_width screen_height
  read -ra size <<<"${client[$caption]}"
  read_geometry "$caption"
  [ "$WIDTH x $HEIGHT" = "$(pixels "${size[0]}") x $(pixels "${size[1]}")" ] ||
    fail "page $caption is $WIDTH x $HEIGHT pixels"
  read -r screen_width screen_height < <(xdotool getdisplaygeometry)
  local off_x=$((2 * X + WIDTH - screen_width)) off_y=$((2 * Y + HEIGHT - screen_height))
  ((off_x >= -2 && off_x <= 2 && off_y >= -2 && off_y <= 2)) ||
    fail "page $caption at $X,$Y is not centred on a ${screen_width}x$screen_height screen"
  wait_until "page $caption to have the focus" has_focus "$caption"
  # Until a page has painted itself, the screen may still show what lay there before, so a mark
  # is looked for only once the fresh page's Label2 has shown blank.
  if [ -n "${option_places[$caption]:-}" ]; then
    wait_until "page $caption to paint its blank Label2" label2_blank "$caption"
  fi

  local later
  for later in "${captions[@]:$(page_index "$caption") + 1}"; do
    [ -z "$(window_of "$later")" ] || fail "page $later has a window before its turn"
  done
  echo "page $caption opened at $X,$Y, $WIDTH x $HEIGHT"
}

page_index() {
  local i
  for i in "${!captions[@]}"; do
    if [ "${captions[$i]}" = "$1" ]; then echo "$i"; fi
  done
}

quiz_pid=
start_quiz() {
  QT_QPA_PLATFORM=xcb "$HEATQUIZ" &
  quiz_pid=$!
}
stop_quiz() {
  [ -n "$quiz_pid" ] || return 0
  kill "$quiz_pid" 2>/dev/null || true
  wait "$quiz_pid" 2>/dev/null || true
}
trap stop_quiz EXIT

quiz_ended() { ! kill -0 "$quiz_pid" 2>/dev/null; }

# The process ends by itself with status 0, and none of its windows is left on the server.
expect_clean_exit() {
  wait_until "the quiz to end" quiz_ended
  local status=0
  wait "$quiz_pid" || status=$?
  quiz_pid=
  ((status == 0)) || fail "the quiz ended with status $status"
  [ -z "$(xdotool search --class heatquiz 2>/dev/null || true)" ] || fail "a window of the quiz is left"
  echo "the quiz ended with status 0 and no window left"
}
