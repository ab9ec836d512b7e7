#!/usr/bin/env bash
# The quiz reads no command line: the toolkit's own options, which would retitle, move, restyle,
# mirror or hide its pages, change nothing that the user sees.
# shellcheck source=tests/e2e/quiz-driver.bash
source "$(dirname "$0")/quiz-driver.bash"

start_quiz
expect_opened 1
import -window "$(window_of 1)" "$scratch/plain.png"
stop_quiz

start_quiz -qwindowtitle HELLO -qwindowgeometry 300x200+0+0 -reverse -style windows -platform offscreen
expect_opened 1
[ -z "$(window_of HELLO)" ] || fail "a window took its title from the command line"
import -window "$(window_of 1)" "$scratch/with-options.png"
compare -metric AE "$scratch/plain.png" "$scratch/with-options.png" null: 2>/dev/null ||
  fail "page 1 looks different when started with the toolkit's options"
echo "page 1 looks the same with the toolkit's options"
