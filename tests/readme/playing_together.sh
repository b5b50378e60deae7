#!/usr/bin/env bash
# Plays the README's "Playing together" as it stands there: its server command, and each game's options on
# ozm-drive, the game without a window. The first player founds a club, and the second finds its name taken.
# playing_together.sh SOURCE_FOLDER BUILD_FOLDER
set -euo pipefail
source=$1 build=$2

# A network of its own, in which the computers that the README names are this one, and its port is free
# whatever else runs on this machine.
if [[ -z ${OZM_OWN_NETWORK:-} ]]; then
    exec env OZM_OWN_NETWORK=1 unshare --user --map-root-user --net "$0" "$@"
fi
cd "$source"
mapfile -t commands < <(awk '/^## / { on = $0 == "## Playing together"; next } on && /^    / { print substr($0, 5) }' README.md)
((${#commands[@]})) || { echo "README.md has no commands under Playing together" >&2; exit 1; }

ip link set lo up
for address in $(printf '%s\n' "${commands[@]}" | grep -oE '\b([0-9]{1,3}\.){3}[0-9]{1,3}\b' | sort -u); do
    [[ $address == 0.0.0.0 || $address == 127.* ]] || ip address add "$address/32" dev lo
done

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT
export HOME=$home

# The programs of this build, wherever it is.
runs_here() { sed "s|^build/|$build/|" <<<"$1"; }

serves() {
    for ((tries = 0; tries < 300; ++tries)); do
        grep -qs '^Serving at' "$home/server.log" && return 0
        sleep 0.1
    done
    echo "the server did not start:" >&2
    cat "$home/server.log" >&2
    return 1
}

# play ARGUMENTS... : founds a club named after the data folder, or says that its name is taken.
player=0
play() {
    ((++player))
    local actions=(
        'tap English' 'tap btnSelect' 'tap "Play as guest"' 'tap inpClubName' 'type Harbour Rovers' 'tap btnCheck')
    if ((player == 1)); then
        actions+=('tap Next' 'tap Next' 'tap "No, thanks"' 'tap "Start without it"')
    else
        actions+=('dump')
    fi
    local answers
    answers=$(printf '%s\n' "${actions[@]}" | "$build/ozm-drive" "$@" 2>&1) || true
    if grep -q '^error' <<<"$answers"; then
        echo "player $player: $*" >&2
        grep '^error' <<<"$answers" >&2
        return 1
    fi
    if ((player > 1)) && ! grep -q "That name is already taken" <<<"$answers"; then
        echo "player $player does not share the first player's server" >&2
        return 1
    fi
}

for command in "${commands[@]}"; do
    echo "$ $command"
    if [[ $command == ./play\ * ]]; then
        eval "play ${command#./play }"
    else
        # exec, so that the job is the server itself, and the trap stops it rather than the shell around it.
        eval "exec $(runs_here "$command")" >"$home/server.log" 2>&1 &
        serves
    fi
done
echo "both players played on one server"
