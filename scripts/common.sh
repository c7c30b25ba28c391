# Shared by the scripts beside it, which source it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Every git call of the scripts comes here. A pager would wait for a key on a terminal even when there is
# nothing to show, and --no-pager outweighs PAGER, GIT_PAGER and git's settings.
git() {
    command git --no-pager "$@"
}

# progress TEXT DONE TOTAL: tells on standard error how far a long step is. A terminal sees one line, redrawn
# in place; a log gets a line at each tenth of the work, and at least every half minute.
progress_drawn=0 progress_text= progress_done=0 progress_tenth=-1 progress_time=0
progress() {
    local tenth=$(($2 * 10 / ($3 > 0 ? $3 : 1)))
    # A count that goes down has started again.
    (($2 >= progress_done)) || progress_tenth=-1
    progress_done=$2
    if [[ -t 2 ]]; then
        ((progress_drawn)) && [[ $1 == "$progress_text" ]] || printf '\r\e[K%s' "$1" >&2
        progress_drawn=1 progress_text=$1
        (($2 < $3)) || progress_break
    elif ((tenth > progress_tenth || SECONDS - progress_time >= 30)); then
        echo "$1" >&2
        progress_tenth=$tenth progress_time=$SECONDS
    fi
}

# progress_break: ends the line that progress draws on a terminal, so that other output can follow it.
progress_break() {
    ((progress_drawn == 0)) || echo >&2
    progress_drawn=0
}

# install_packages GROUP...: installs what these groups of packages.txt need and the machine lacks. What
# apt-get and dpkg say goes to a log, and only their progress to the terminal.
install_packages() {
    local group packages package missing=() sudo=() log=$root/build/packages.log
    while read -r group packages; do
        [[ " all $* " == *" $group "* ]] || continue
        for package in $packages; do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
                [[ " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
        done
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    echo "Installing Debian's ${missing[*]} and what they need; apt-get's output goes to $log" >&2
    mkdir -p "$root/build"
    # Each install adds to the log, so that the first one's account is still there after the second.
    echo "== $(date '+%F %T'): installing ${missing[*]}" >>"$log"
    # Asks for the password now, on its own line, rather than in the middle of the progress.
    ((EUID == 0)) || { sudo=(sudo); sudo -v; }
    apt_logged "Package lists" "${sudo[@]}" apt-get update
    apt_logged Packages "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
    progress "Packages: installed" 1 1
}

# apt_logged WHAT COMMAND...: runs apt-get, shows the progress that it reports and logs the rest. On failure
# it shows the end of the log and stops the script.
apt_logged() {
    # apt-get writes its status lines to standard output, since sudo would close any further descriptor.
    "${@:2}" -o APT::Status-Fd=1 2>>"$log" | {
        local line step
        while IFS= read -r line; do
            if [[ $line =~ (dl|pm)status:[^:]*:([0-9]+) ]]; then
                step=fetched
                [[ ${BASH_REMATCH[1]} == dl ]] || step=installed
                progress "$1: $step ${BASH_REMATCH[2]} %" "${BASH_REMATCH[2]}" 100
            else
                echo "$line" >>"$log"
            fi
        done
    } && return
    progress "Failed: ${*:2}; the end of $log:" 1 1
    tail -n 25 "$log" >&2
    exit 1
}

# configure PRESET
configure() {
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]: shows ninja's count of steps as progress and passes on what the steps say. A build
# with nothing to do prints nothing: not the check of the globbed folders, and not that there is no work.
build() {
    configure "$1"
    cmake --build "$root/build/$1" -- "${@:2}" | {
        local line
        while IFS= read -r line; do
            if [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
                local finished=${BASH_REMATCH[1]} steps=${BASH_REMATCH[2]}
                ((finished == 0)) || progress "Building $1: $finished of $steps steps" "$finished" "$steps"
            elif [[ $line != "ninja: no work to do." ]]; then
                progress_break
                echo "$line"
            fi
        done
        progress_break
    }
}
