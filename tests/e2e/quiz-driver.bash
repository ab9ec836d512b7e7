# Drives the real heatquiz binary through the X server only, as a user would: pages are found by
# their captions, controls are clicked at their designed places, keys go to the focused window,
# and marks and scores are read off the screen. Sourced by the scenarios, which run under
# scripts/with-xvfb, with or without a window manager, with HEATQUIZ set to the binary,
# RENDER_LABEL to the tool that draws a label's expected look, SHOWS_IMAGE to the tool that
# compares it with the screen and PAGE_WINDOWS to the tool that finds the pages' windows.
set -euo pipefail
export LC_ALL=C.UTF-8   # the result page's caption is Cyrillic

: "${HEATQUIZ:?the heatquiz binary}"
: "${RENDER_LABEL:?the label drawing tool}"
: "${SHOWS_IMAGE:?the screen comparing tool}"
: "${PAGE_WINDOWS:?the window finding tool}"
wait_seconds=15
scratch=$(mktemp -d)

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
declare -A right_option=([1]=1 [2]=2 [3]=1 [4]=1 [5]=3)
option_size=255
command_size="1215 495"
label2_points=20.25
marks=("" "?" "???")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The slowest wait so far, to show how close a busy machine brings the waits to their limit.
slowest_wait_us=0
slowest_wait=
report_slowest_wait() {
  [ -z "$slowest_wait" ] || printf 'slowest wait: %d ms, for %s\n' $((slowest_wait_us / 1000)) "$slowest_wait"
}

# Polls a command until it succeeds; a wait never goes unbounded. A wait of more than a second
# is reported.
wait_until() {
  local what=$1
  shift
  local start=${EPOCHREALTIME/./}
  local deadline=$((SECONDS + wait_seconds))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out after ${wait_seconds}s waiting for $what"
    sleep 0.05
  done
  local took=$((${EPOCHREALTIME/./} - start))
  ((took <= 1000000)) || echo "waited $((took / 1000)) ms for $what"
  if ((took > slowest_wait_us)); then
    slowest_wait_us=$took
    slowest_wait=$what
  fi
}

# The helpers below are polled, many times a second while the machine may be busy, so they set
# variables rather than print and start no process beyond the one X client they need.

# Sets PIXELS to the given lengths in twips, in pixels.
to_pixels() {
  PIXELS=()
  local twips
  for twips; do PIXELS+=($(((2 * twips + 15) / 30))); done
}

declare -A windows=()
# Sets WINDOW to the page's window, or to nothing while it has none. A page keeps its one window
# for the whole run, so once seen (by is_viewable) it is not looked for again.
find_window() {
  WINDOW=${windows[$1]:-}
  [ -n "$WINDOW" ] && return
  read -r _ WINDOW _ <<<"$("$PAGE_WINDOWS" "$1")"
}

# Prints the page's window, or nothing while it has none.
window_of() {
  find_window "$1"
  echo "$WINDOW"
}

# The window's map state (IsViewable, IsUnMapped...) is the given one.
in_map_state() {
  [[ $(xwininfo -id "$1") =~ Map\ State:\ ([A-Za-z]+) ]] && [ "${BASH_REMATCH[1]}" = "$2" ]
}

is_viewable() {
  find_window "$1"
  windows[$1]=$WINDOW
  [ -n "$WINDOW" ] && in_map_state "$WINDOW" IsViewable
}

is_unmapped() {
  find_window "$1"
  in_map_state "$WINDOW" IsUnMapped
}

has_focus() {
  find_window "$1"
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$WINDOW" ]
}

# Sets X, Y, WIDTH and HEIGHT to the page's client area on the screen, in pixels. (xdotool's own
# geometry adds the frame's offset once too often under a window manager.)
read_geometry() {
  local info
  find_window "$1"
  info=$(xwininfo -id "$WINDOW")
  [[ $info =~ Absolute\ upper-left\ X:\ +(-?[0-9]+).*Absolute\ upper-left\ Y:\ +(-?[0-9]+).*Width:\ ([0-9]+).*Height:\ ([0-9]+) ]] ||
    fail "page $1 has no geometry"
  X=${BASH_REMATCH[1]} Y=${BASH_REMATCH[2]} WIDTH=${BASH_REMATCH[3]} HEIGHT=${BASH_REMATCH[4]}
}

# Sets LEFT, RIGHT, TOP and BOTTOM to the window manager's frame around the page: none without one.
read_frame_extents() {
  local extents
  find_window "$1"
  extents=$(xprop -id "$WINDOW" -notype _NET_FRAME_EXTENTS)
  LEFT=0 RIGHT=0 TOP=0 BOTTOM=0
  if [[ $extents =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+) ]]; then
    LEFT=${BASH_REMATCH[1]} RIGHT=${BASH_REMATCH[2]} TOP=${BASH_REMATCH[3]} BOTTOM=${BASH_REMATCH[4]}
  fi
}

# Sets AREA_X, AREA_Y, AREA_WIDTH and AREA_HEIGHT to the screen's area for windows: the window
# manager's work area, or the whole screen without one.
read_work_area() {
  local area
  area=$(xprop -root -notype _NET_WORKAREA)
  if [[ $area =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+) ]]; then
    AREA_X=${BASH_REMATCH[1]} AREA_Y=${BASH_REMATCH[2]} AREA_WIDTH=${BASH_REMATCH[3]} AREA_HEIGHT=${BASH_REMATCH[4]}
  else
    AREA_X=0 AREA_Y=0
    read -r AREA_WIDTH AREA_HEIGHT < <(xdotool getdisplaygeometry)
  fi
}

# Fails unless the page's frame, title bar and borders included, is centred on the work area
# to within a pixel. With FIRST_PAGE_CENTRED_BY=client, for a window manager that does not tell
# the frame before the first page maps, that page's client area is centred instead.
expect_centred() {
  read_geometry "$1"
  read_frame_extents "$1"
  if [ "$1" = 1 ] && [ "${FIRST_PAGE_CENTRED_BY:-frame}" = client ]; then LEFT=0 RIGHT=0 TOP=0 BOTTOM=0; fi
  read_work_area
  # Twice the distance between the frame's centre and the work area's, so as to stay in integers.
  local off_x=$((2 * (X - LEFT) + LEFT + WIDTH + RIGHT - 2 * AREA_X - AREA_WIDTH))
  local off_y=$((2 * (Y - TOP) + TOP + HEIGHT + BOTTOM - 2 * AREA_Y - AREA_HEIGHT))
  ((off_x >= -2 && off_x <= 2 && off_y >= -2 && off_y <= 2)) ||
    fail "page $1's frame is off the centre by $off_x/2, $off_y/2 px (client at $X,$Y, frame" \
         "$LEFT $RIGHT $TOP $BOTTOM, work area $AREA_X,$AREA_Y ${AREA_WIDTH}x$AREA_HEIGHT)"
}

click_rect() {
  local caption=$1 left=$2 top=$3 width=$4 height=$5
  read_geometry "$caption"
  to_pixels "$left" "$top" "$width" "$height"
  xdotool mousemove $((X + PIXELS[0] + PIXELS[2] / 2)) $((Y + PIXELS[1] + PIXELS[3] / 2)) click --delay 0 1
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

declare -A label2_looks=()
# Where the look of a text in the page's Label2 was drawn, or nothing if it was not.
label2_look() {
  local rect
  read -ra rect <<<"${label2_rect[$1]}"
  echo "${label2_looks[${rect[2]}x${rect[3]} $2]:-}"
}

# Draws, before the quiz starts, how each question page's Label2 looks with each mark, and how
# the given further pages' Label2 look with the given texts (CAPTION TEXT...): the same font, size
# and colour, drawn apart. All in one go, since the drawing tool is a Qt program, slow to start,
# and a wait for the screen must not pay for it.
# shellcheck disable=SC2120 # the scenarios that read more than the marks pass their texts
draw_label2_looks() {
  local looks=() caption text
  for caption in "${!option_places[@]}"; do
    for text in "${marks[@]}"; do looks+=("$caption" "$text"); done
  done
  looks+=("$@")
  local drawings=() rect key i
  for ((i = 0; i < ${#looks[@]}; i += 2)); do
    read -ra rect <<<"${label2_rect[${looks[i]}]}"
    key="${rect[2]}x${rect[3]} ${looks[i + 1]}"
    [ -z "${label2_looks[$key]:-}" ] || continue
    label2_looks[$key]="$scratch/label2-${#label2_looks[@]}.ppm"
    to_pixels "${rect[2]}" "${rect[3]}"
    drawings+=("${PIXELS[@]}" "${looks[i + 1]}" "${label2_looks[$key]}")
  done
  QT_QPA_PLATFORM=xcb "$RENDER_LABEL" "$label2_points" bold "${drawings[@]}" || fail "the label looks were not drawn"
}

# Waits until the page's Label2 shows exactly the given text, pixel for pixel, which a press may
# take a moment to write: a wrong, clipped or half painted text differs.
expect_label2() {
  local look rect
  look=$(label2_look "$1" "$2")
  [ -n "$look" ] || fail "how page $1's Label2 looks with '$2' was not drawn before the run"
  find_window "$1"
  [ -n "$WINDOW" ] || fail "page $1 has no window"
  read -ra rect <<<"${label2_rect[$1]}"
  to_pixels "${rect[0]}" "${rect[1]}"
  wait_until "Label2 of page $1 to read '$2'" "$SHOWS_IMAGE" "$WINDOW" "${PIXELS[@]}" "$look"
  echo "page $1 reads '$2'"
}

viewable_pages() {
  local caption state
  while read -r caption _ state; do
    [ "$state" != IsViewable ] || echo "$caption"
  done <<<"$("$PAGE_WINDOWS" "${captions[@]}")"
}

# The page is on screen at its designed client size, centred by its frame from the moment it
# appears, with the focus, the page before it has been unmapped, and no page after it has a
# window yet.
expect_opened() {
  local caption=$1 previous=${2:-}
  wait_until "page $caption to be mapped" is_viewable "$caption"
  expect_centred "$caption"
  [ -z "$previous" ] || wait_until "page $previous to be unmapped" is_unmapped "$previous"
  [ "$(viewable_pages)" = "$caption" ] || fail "pages on screen: $(viewable_pages | tr '\n' ' ')"

  # shellcheck disable=SC2086 # a pair of numbers
  to_pixels ${client[$caption]}
  read_geometry "$caption"
  [ "$WIDTH x $HEIGHT" = "${PIXELS[0]} x ${PIXELS[1]}" ] ||
    fail "page $caption is $WIDTH x $HEIGHT pixels"
  wait_until "page $caption to have the focus" has_focus "$caption"
  # Until a page has painted itself, the screen may still show what lay there before, so a mark
  # is looked for only once the fresh page's Label2 has shown blank.
  if [ -n "${option_places[$caption]:-}" ]; then
    expect_label2 "$caption" ""
  fi
  expect_centred "$caption"

  local later
  later=$("$PAGE_WINDOWS" "${captions[@]:$(page_index "$caption") + 1}")
  [ -z "$later" ] || fail "pages with a window before their turn: ${later//$'\n'/, }"
  echo "page $caption opened at $X,$Y, $WIDTH x $HEIGHT"
}

# Picks a wrong answer with the mouse, presses "Далее" and sees its mark appear.
miss() {
  pick "$1" "$2"
  press_next "$1"
  expect_label2 "$1" "$3"
}

# Picks the page's right answer with the mouse, presses "Далее" and sees the next page open.
answer_right() {
  pick "$1" "${right_option[$1]}"
  press_next "$1"
  expect_opened "${captions[$(page_index "$1") + 1]}" "$1"
}

page_index() {
  local i
  for i in "${!captions[@]}"; do
    if [ "${captions[$i]}" = "$1" ]; then echo "$i"; fi
  done
}

quiz_pid=
# Starts the quiz; any arguments are passed to it. The marks' looks are drawn first, unless the
# scenario has drawn them already along with the other texts it reads.
# shellcheck disable=SC2120 # most scenarios pass none
start_quiz() {
  # shellcheck disable=SC2119 # the marks alone
  ((${#label2_looks[@]})) || draw_label2_looks
  QT_QPA_PLATFORM=xcb "$HEATQUIZ" "$@" &
  quiz_pid=$!
}
stop_quiz() {
  [ -n "$quiz_pid" ] || return 0
  kill -CONT "$quiz_pid" 2>/dev/null || true
  kill "$quiz_pid" 2>/dev/null || true
  wait "$quiz_pid" 2>/dev/null || true
  quiz_pid=
  windows=()
}
clean_up() {
  report_slowest_wait
  stop_quiz
  rm -rf "$scratch"
}
trap clean_up EXIT

quiz_ended() { ! kill -0 "$quiz_pid" 2>/dev/null; }

# The process ends by itself with status 0, and none of its windows is left on the server.
expect_clean_exit() {
  wait_until "the quiz to end" quiz_ended
  local status=0
  wait "$quiz_pid" || status=$?
  quiz_pid=
  windows=()
  ((status == 0)) || fail "the quiz ended with status $status"
  [ -z "$(xdotool search --class heatquiz 2>/dev/null || true)" ] || fail "a window of the quiz is left"
  echo "the quiz ended with status 0 and no window left"
}

# A window manager that counts the frame requests it hears (the silent stand-in) has heard at
# most one: the quiz asks once per run, not once per page, so that a manager that never answers
# keeps no page waiting but the first.
expect_frame_asked_at_most_once() {
  local check heard
  check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$check" ] || return 0
  heard=$(xprop -id "$check" -notype _FRAME_REQUESTS_HEARD 2>/dev/null | sed -n 's/.* = //p')
  [ -n "$heard" ] || return 0
  ((heard <= 1)) || fail "the window manager heard $heard frame requests"
  echo "the window manager heard $heard frame request(s)"
}
