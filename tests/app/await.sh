# Sourced by the scripts of tests/app, which define fail MESSAGE.

# await SECONDS WHAT COMMAND...: runs the command every tenth of a second until it succeeds, and fails saying WHAT if it
# has not within SECONDS.
await() {
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "$what"
        sleep 0.1
    done
}

# holds SECONDS WHAT COMMAND...: runs the command every tenth of a second for SECONDS, and fails saying WHAT as soon as
# it does not succeed. For what must stay true, where there is nothing to wait for.
holds() {
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    while [ $SECONDS -lt $deadline ]; do
        "$@" || fail "$what"
        sleep 0.1
    done
}
