#!/usr/bin/env bash
# A whole run with misses on three pages, pressing "Далее" with the mouse, Enter and Space, up to
# the result page and out through "Выход". Every mark and the score are read off the screen.
# shellcheck source=tests/e2e/quiz-driver.bash
source "$(dirname "$0")/quiz-driver.bash"

draw_label2_looks Результат "-3"
start_quiz
expect_opened 1
# Page 1 opens with the focus on its picture, so the first press has to be a click.
miss 1 2 "?"
key_on 1 Return   # the button kept the focus: a second miss, with the same mark
miss 1 3 "???"
answer_right 1    # three misses

key_on 2 Return   # the button has the focus, but nothing is picked yet
pick 2 3
key_on 2 Tab      # the option group is one tab stop; the next one is the button
key_on 2 space
expect_label2 2 "?"
miss 2 1 "???"
pick 2 2
key_on 2 Tab
key_on 2 Return
expect_opened 3 2 # two misses

pick 3 1
key_on 3 Tab
key_on 3 space
expect_opened 4 3 # none

miss 4 3 "???"
key_on 4 space
miss 4 2 "?"
pick 4 1
key_on 4 Tab
key_on 4 Return
expect_opened 5 4 # three misses

key_on 5 space
expect_label2 5 ""
answer_right 5    # none

expect_label2 Результат "-3"
press_next Результат
expect_clean_exit
expect_frame_asked_at_most_once
