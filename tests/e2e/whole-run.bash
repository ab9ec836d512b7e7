#!/usr/bin/env bash
# A whole run with misses on three pages, pressing "Далее" with the mouse, Enter and Space,
# up to the result page and out through "Выход".
# shellcheck source=tests/e2e/quiz-driver.bash
source "$(dirname "$0")/quiz-driver.bash"

start_quiz
expect_opened 1
# Page 1 opens with the focus on its picture, so the first press has to be a click.
pick 1 2
press_next 1
expect_label2_written 1
key_on 1 Return   # the button kept the focus: a second miss
pick 1 1
press_next 1

expect_opened 2 1
key_on 2 Return   # the button has the focus, but nothing is picked yet
pick 2 3
key_on 2 Tab      # the option group is one tab stop; the next one is the button
key_on 2 space
expect_label2_written 2
pick 2 2
key_on 2 Tab
key_on 2 Return

expect_opened 3 2
pick 3 1
key_on 3 Tab
key_on 3 space

expect_opened 4 3
pick 4 3
press_next 4
expect_label2_written 4
key_on 4 space
pick 4 1
key_on 4 Tab
key_on 4 Return

expect_opened 5 4
key_on 5 space
pick 5 3
press_next 5

expect_opened Результат 5
expect_label2_written Результат
press_next Результат
expect_clean_exit
