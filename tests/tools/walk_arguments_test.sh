#!/usr/bin/env bash
# Gives walk wrong arguments, and expects a line that says what is wrong with each, and a failure.
#   walk_arguments_test.sh PATH/TO/walk
set -uo pipefail

walk=$1
failures=0

# refuses COMPLAINT ARGUMENT...
refuses() {
  local said status
  said=$("$walk" "${@:2}" 2>&1 >/dev/null)
  status=$?
  if ((status == 0)) || [[ $said != *"$1"* ]]; then
    printf 'walk %s exited with %d, and said:\n%s\nnot: %s\n\n' "${*:2}" "$status" "$said" "$1" >&2
    ((++failures))
  fi
}

problem=(--lesson Permutations --section problem)
refuses 'walk: there is no lesson "Permutation"' --lesson Permutation --section problem
refuses 'walk: there is no section "examples"' --lesson Permutations --section examples
refuses 'walk: the seeds run from 0 to 32766, and not to 32767' "${problem[@]}" --seeds 1-32767
refuses 'walk: the first seed, 5, comes after the last, 2' "${problem[@]}" --seeds 5-2
refuses 'walk: --seeds takes the first and the last seed, as 0-9, and not "5"' "${problem[@]}" --seeds 5
refuses 'walk: --seeds needs a value' "${problem[@]}" --seeds
refuses 'walk: "7" follows no option' "${problem[@]}" 7
# Each fault has a line of its own.
refuses "$(printf 'walk: %s\n' 'there is no option "seed"' '"3-4" follows no option' \
  '--lesson needs a value' '--section is missing')" --seed 3-4 --lesson ''

"$walk" "${problem[@]}" --seeds 32766-32766 >/dev/null || ((++failures))
exit $((failures > 0))
