#!/usr/bin/env bash
# Checks the bash completion of tonalux-cli as bash-completion loads it, with
# the tool on PATH: each case is a command line with the cursor at its end.
#   check-completion.sh COMPLETION-FILE
set -uo pipefail
source /usr/share/bash-completion/bash_completion
source "$1"

failures=0
# expect WORD... -- COMPLETION...: the words of the line, the last one being
# completed, and what the completion must offer.
expect()
{
    local words=() wanted=()
    while [ "$1" != -- ]; do words+=("$1"); shift; done
    shift
    wanted=("$@")
    COMP_WORDS=("${words[@]}")
    COMP_CWORD=$((${#words[@]} - 1))
    COMP_LINE="${words[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _tonalux_cli tonalux-cli "${words[COMP_CWORD]}" "${words[COMP_CWORD - 1]}" 2> /dev/null
    if [ "${COMPREPLY[*]}" != "${wanted[*]}" ]; then
        echo "check-completion: '${words[*]}' offers '${COMPREPLY[*]}', not '${wanted[*]}'" >&2
        failures=$((failures + 1))
    fi
}

expect tonalux-cli --list-t -- --list-tabs
expect tonalux-cli --tab Inv -- 'Inverse\ Fourie' 'Inverse\ Envelopes'
expect tonalux-cli --tab '"Inverse E' -- 'Inverse\ Envelopes'
expect tonalux-cli --tab Fourie --set Fourie -- FourieSizes= FourieLog= FourieRange=
expect tonalux-cli --tab Fourie --set FourieSizes=5 -- FourieSizes=512
expect tonalux-cli --tab Fourie --set FourieLog= -- FourieLog=yes FourieLog=no
expect tonalux-cli --tab 'Inverse\ Fourie' --set InvFourieSi -- InvFourieSizes=
expect tonalux-cli --tab Stereo --set ModeRadio=A -- 'ModeRadio=Add\ silence'
expect tonalux-cli --tab Filters --set FiltersPageControl=M -- FiltersPageControl=Median
expect tonalux-cli --tab Fourie --set Speed -- SpeedButton1=
expect tonalux-cli --tab Fourie --channel '' -- left right
expect tonalux-cli --tab Fourie --batch --summary '' -- json

[ "$failures" -eq 0 ] && echo "check-completion: every case offers what it should"
exit $((failures > 0))
