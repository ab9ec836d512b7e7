#!/usr/bin/env bash
# Answers the pages before the given one right, then closes that page's window the way a window
# manager's close box does. Answered pages are only hidden, so this checks that they do not keep
# the process alive. Usage: close-page.bash CAPTION CLOSE_WINDOW_TOOL
# shellcheck source=tests/e2e/quiz-driver.bash
source "$(dirname "$0")/quiz-driver.bash"
target=$1
close_window=$2
right_option=(1 2 1 1 3)

start_quiz
expect_opened 1
for caption in "${captions[@]}"; do
  [ "$caption" = "$target" ] && break
  index=$(page_index "$caption")
  pick "$caption" "${right_option[$index]}"
  press_next "$caption"
  expect_opened "${captions[$index + 1]}" "$caption"
done

"$close_window" "$(window_of "$target")"
expect_clean_exit
