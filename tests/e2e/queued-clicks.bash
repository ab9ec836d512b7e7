#!/usr/bin/env bash
# A busy machine: the quiz stops for a moment while a hurried user goes on clicking, so that all
# the clicks queue up for a page that the first of them answers. The answered page must take none
# of the rest: its mark keeps the count, and the score counts only the presses before the answer.
# shellcheck source=tests/e2e/quiz-driver.bash
source "$(dirname "$0")/quiz-driver.bash"

draw_label2_looks Результат " 2"
start_quiz
expect_opened 1
miss 1 2 "?"
miss 1 3 "???"
# The right pick, then a wrong pick and "Далее" once more.
kill -STOP "$quiz_pid"
pick 1 1
press_next 1
pick 1 3
press_next 1
kill -CONT "$quiz_pid"
expect_opened 2 1

answer_right 2
answer_right 3

miss 4 2 "?"
# The right pick, then a burst of wrong picks, clicks and keys on "Далее".
kill -STOP "$quiz_pid"
pick 4 1
press_next 4
for option in 3 2 3; do
  pick 4 "$option"
  press_next 4
  xdotool key Return space
done
kill -CONT "$quiz_pid"
expect_opened 5 4

answer_right 5
expect_label2 Результат " 2"
press_next Результат
expect_clean_exit
expect_frame_asked_at_most_once
