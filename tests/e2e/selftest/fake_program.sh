#!/usr/bin/env bash
# Stands in for the program: each self-test case puts its behaviour, as bash, in GiaiDau.txt.
if [ -f GiaiDau.txt ]; then
  # shellcheck disable=SC1091
  source ./GiaiDau.txt
fi
