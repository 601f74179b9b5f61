# Shared by the campaigns, which source it. JOBS says how many processes may be busy at once.
set -euo pipefail
root=$(readlink -f "$(dirname "${BASH_SOURCE[0]}")/../..")
campaigns=$root/tests/campaigns
jobs=${JOBS:-$(nproc)}

# need PROGRAM PRESET: stops unless the program has been built.
need() {
    [ -x "$root/build/$2/$1" ] && return
    echo "First: cmake --preset $2 && cmake --build --preset $2 --target $1" >&2
    exit 2
}

# fresh_output NAME: an empty folder, in $out, for whatever a failure needs to be replayed.
fresh_output() {
    out=$root/build/campaigns/$1
    rm -rf "$out"
    mkdir -p "$out"
}

# in_parallel COUNT COMMAND...: starts the command in the background once fewer than COUNT are running.
in_parallel() {
    while [ "$(jobs -rp | wc -l)" -ge "$1" ]; do wait -n || true; done
    "${@:2}" &
}
