# Shared by ./play and ./test, which source it from the project's root.

step() {
    printf '\n==> %s\n' "$*"
}

# Prints the packages that packages.txt lists for any of the given users ("play", "test").
packages_for() {
    local user
    for user in "$@"; do
        awk -v user="$user" '$1 == user { print $2 }' tools/setup/packages.txt
    done
}

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}-${VERSION_ID:-}" = debian-12 ])
}

install_packages() {
    local package missing=() as_root=()
    if ! is_debian_12; then
        step "This is not Debian 12, so nothing is installed for you. If the build fails, install the equivalents of:"
        packages_for "$@" | xargs | fold -s -w 100
        return
    fi

    for package in $(packages_for "$@"); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    step "Installing ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "That takes root, and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    step "Building into build/$1"
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1"
    cmake --build "build/$1" ${2:+--target "$2"}
}
