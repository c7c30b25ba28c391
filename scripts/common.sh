# Shared by the scripts beside it, which source it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Every git call of the scripts comes here. A pager would wait for a key on a terminal even when there is
# nothing to show, and --no-pager outweighs PAGER, GIT_PAGER and git's settings.
git() {
    command git --no-pager "$@"
}

# install_packages GROUP...: installs what these groups of packages.txt need and the machine lacks.
install_packages() {
    local group packages package missing=() sudo=()
    while read -r group packages; do
        [[ " all $* " == *" $group "* ]] || continue
        for package in $packages; do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
                [[ " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
        done
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET
configure() {
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
    configure "$1"
    cmake --build "$root/build/$1" -- "${@:2}"
}
