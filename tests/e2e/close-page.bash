#!/usr/bin/env bash
# Answers the pages before the given one right, then closes that page's window the way a window
# manager's close box does. Answered pages are only hidden, so this checks that they do not keep
# the process alive. Usage: close-page.bash CAPTION CLOSE_WINDOW_TOOL
# shellcheck source=tests/e2e/quiz-driver.bash
source "$(dirname "$0")/quiz-driver.bash"
target=$1
close_window=$2

start_quiz
expect_opened 1
for caption in "${captions[@]}"; do
  [ "$caption" = "$target" ] && break
  answer_right "$caption"
done

"$close_window" "$(window_of "$target")"
expect_clean_exit
