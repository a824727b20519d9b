#!/usr/bin/env bash
# Load benchmark of the local server: wrk polls "/state" with 64 concurrent connections for 10 s
# while a second wrk sends a command path with 4 connections, first against our server (the
# velmora_server_bench_host executable), then again while a crowd of other devices holds 300
# connections with half a request and 64 that ask for a 5 MB slide and never read (from
# addresses 127.0.0.10 onwards, opened again a second after the server closes them), then, with
# the same two clients and no crowd, against nginx serving the same "/state" bytes as a static
# file on loopback.
#
# Our server answers one request per connection and closes it. To compare like with like, both
# clients send "Connection: close" and nginx runs with keepalive_timeout 0 and one worker process
# (our server runs on one thread), so every request costs a new TCP connection on both sides.
#
#   bench/server_load.sh [--scoreboard] [build dir, default ./build] [seconds, default 10]
# With --scoreboard our server runs in velmora_scoreboard_load_host instead, on the GUI thread of
# a program that shows the scoreboard window full size (1920 × 1080) and animating, on a private
# Xvfb display when xvfb-run is installed (offscreen otherwise), in both the quiet and the
# crowded run.
# Prints requests per second, latency percentiles and errors for each run, then the targets, for
# the quiet and the crowded run alike: at least half of nginx's rate, p99 under 20 ms, no request
# lost or refused. Exits non-zero when a request was lost or refused; a missed rate or latency
# target does so only with VELMORA_BENCH_STRICT=1, since those depend on the machine and its load.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scoreboard=0
if [ "${1:-}" = "--scoreboard" ]; then
    scoreboard=1
    shift
fi
build="${1:-$root/build}"
seconds="${2:-10}"
# The plain host also plays the crowd and finds free ports.
bench_host="$build/bench/velmora_server_bench_host"
host="$bench_host"
[ "$scoreboard" = 1 ] && host="$build/bench/velmora_scoreboard_load_host"
run_host=("$host")
if [ "$scoreboard" = 1 ]; then
    if command -v xvfb-run >/dev/null; then
        run_host=(xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb "$host")
    else
        run_host=(env QT_QPA_PLATFORM=offscreen "$host")
    fi
fi
for tool in wrk nginx; do
    command -v "$tool" >/dev/null || { echo "server_load: $tool is not installed" >&2; exit 1; }
done
for program in "$bench_host" "$host"; do
    [ -x "$program" ] || { echo "server_load: build $program first" >&2; exit 1; }
done

work="$(mktemp -d)"
# nginx's worker drops root rights and must still read the page.
chmod 755 "$work"
host_pid=""
server_pid=""
crowd_pid=""
nginx_pid=""
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null || true
    [ -n "$crowd_pid" ] && kill "$crowd_pid" 2>/dev/null || true
    [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# run_clients <port> <label>: both clients at once; their reports go to $work/<label>-*.txt.
run_clients() {
    local port="$1" label="$2"
    wrk -t4 -c64 -d"${seconds}s" --latency --timeout 5s -H "Connection: close" \
        "http://127.0.0.1:$port/state" >"$work/$label-state.txt" &
    local state_pid=$!
    wrk -t1 -c4 -d"${seconds}s" --latency --timeout 5s -H "Connection: close" \
        "http://127.0.0.1:$port/addPointLeft" >"$work/$label-command.txt" &
    local command_pid=$!
    wait "$state_pid" "$command_pid"
}

# report <file> <name>: one line of figures from a wrk report.
report() {
    awk -v name="$2" '
        /Requests\/sec/ { rps = $2 }
        /requests in/ { total = $1 }
        /^ +50%/ { p50 = $2 } /^ +90%/ { p90 = $2 } /^ +99%/ { p99 = $2 }
        /Socket errors/ { errors = $0; sub(/^ +Socket errors: /, "", errors) }
        /Non-2xx/ { non2xx = $NF }
        END {
            if (errors == "") errors = "none"
            if (non2xx == "") non2xx = 0
            printf "%-24s %10s req/s  %8s requests  p50 %8s  p90 %8s  p99 %8s  non-2xx %s  socket errors: %s\n",
                   name, rps, total, p50, p90, p99, non2xx, errors
        }' "$1"
}

# to_ms <wrk duration>: milliseconds.
to_ms() {
    awk -v d="$1" 'BEGIN {
        v = d + 0
        if (d ~ /us$/) v /= 1000; else if (d ~ /ms$/) v += 0; else if (d ~ /s$/) v *= 1000
        printf "%.3f", v }'
}

field() { awk -v key="$2" '$0 ~ key { print $(NF) }' "$1"; }

# start_host <label>: our server on a free port; sets host_pid (the host or its xvfb-run),
# server_pid (the host itself) and port.
start_host() {
    "${run_host[@]}" --port 0 --seconds $((seconds + 4)) --state-file "$work/state.json" \
        --data-folder "$work/data" >"$work/$1-host.txt" &
    host_pid=$!
    # The scoreboard host shows its window for a few seconds before it listens.
    for _ in $(seq 200); do
        grep -q '^listening ' "$work/$1-host.txt" 2>/dev/null && break
        sleep 0.1
    done
    port="$(awk '/^listening/ { print $2 }' "$work/$1-host.txt")"
    server_pid="$(awk '/^pid/ { print $2 }' "$work/$1-host.txt")"
    [ -n "$port" ] || { echo "server_load: the bench host did not start" >&2; exit 1; }
}

# stop_host: asks the host itself to stop (xvfb-run then closes its display); it then prints its
# counts.
stop_host() {
    kill -TERM "${server_pid:-$host_pid}" 2>/dev/null || true
    wait "$host_pid" 2>/dev/null || true
    host_pid=""
    server_pid=""
}

mkdir -p "$work/data/slides"
head -c $((5 * 1024 * 1024)) /dev/urandom >"$work/data/slides/big.png"

# Our server, quiet.
start_host velmora
run_clients "$port" velmora
stop_host

# Our server with the crowd of other devices, given a second to gather first.
start_host crowd
"$bench_host" --crowd --port "$port" --seconds $((seconds + 2)) --idle 300 --slow-readers 64 \
    >"$work/crowd.txt" &
crowd_pid=$!
sleep 1
run_clients "$port" crowded
wait "$crowd_pid" 2>/dev/null || true
crowd_pid=""
stop_host

# nginx on the same bytes.
mkdir -p "$work/www" "$work/nginx"
cp "$work/state.json" "$work/www/state"
printf 'OK' >"$work/www/addPointLeft"
nginx_port="$("$bench_host" --free-port)"
cat >"$work/nginx.conf" <<CONF
worker_processes 1;
daemon off;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 1024; }
http {
    access_log off;
    keepalive_timeout 0;
    client_body_temp_path $work/nginx/body;
    proxy_temp_path $work/nginx/proxy;
    fastcgi_temp_path $work/nginx/fastcgi;
    uwsgi_temp_path $work/nginx/uwsgi;
    scgi_temp_path $work/nginx/scgi;
    server {
        listen 127.0.0.1:$nginx_port;
        root $work/www;
        default_type application/json;
        add_header Cache-Control no-store;
    }
}
CONF
nginx -e "$work/nginx/error.log" -p "$work/nginx" -c "$work/nginx.conf" &
nginx_pid=$!
for _ in $(seq 100); do
    wrk -t1 -c1 -d1s "http://127.0.0.1:$nginx_port/state" >/dev/null 2>&1 && break
    sleep 0.1
done
run_clients "$nginx_port" nginx
kill -TERM "$nginx_pid" 2>/dev/null || true
wait "$nginx_pid" 2>/dev/null || true
nginx_pid=""

beside=""
[ "$scoreboard" = 1 ] && beside=", beside the scoreboard window (1920x1080, animating)"
echo "Local server load${beside}, ${seconds} s, /state body $(wc -c <"$work/state.json") bytes, one request per connection"
report "$work/velmora-state.txt" "velmora /state (64 c)"
report "$work/velmora-command.txt" "velmora command (4 c)"
report "$work/crowded-state.txt" "crowded /state (64 c)"
report "$work/crowded-command.txt" "crowded command (4 c)"
report "$work/nginx-state.txt" "nginx /state (64 c)"
report "$work/nginx-command.txt" "nginx command (4 c)"
echo "crowd of other devices: $(sed -n 's/^crowd //p' "$work/crowd.txt")"
for run in velmora crowd; do
    echo "$run host: $(awk '/^commands/ { c = $2 } /^peak memory/ { m = $3 " " $4 } END { print "commands run " c ", peak memory " m }' "$work/$run-host.txt")"
done

nginx_rps="$(field "$work/nginx-state.txt" 'Requests/sec')"
failed=0
lost=0
verdict() { if [ "$1" = 1 ]; then echo "  met:    $2"; else echo "  MISSED: $2"; failed=1; fi; }
# targets <label> <host label>: the verdicts of one run of our server.
targets() {
    local label="$1" ours_rps commands sent run_lost=0
    ours_rps="$(field "$work/$label-state.txt" 'Requests/sec')"
    echo "Targets, $label:"
    verdict "$(awk -v a="$ours_rps" -v b="$nginx_rps" 'BEGIN { print (a >= b / 2) ? 1 : 0 }')" \
        "rate at least half of nginx's ($ours_rps vs $nginx_rps req/s, $(awk -v a="$ours_rps" -v b="$nginx_rps" 'BEGIN { printf "%.0f%%", 100 * a / b }'))"
    for run in state command; do
        p99="$(awk '/^ +99%/ { print $2 }' "$work/$label-$run.txt")"
        verdict "$(awk -v v="$(to_ms "$p99")" 'BEGIN { print (v < 20) ? 1 : 0 }')" "p99 of $run under 20 ms ($p99)"
    done
    for run in state command; do
        grep -q 'Socket errors\|Non-2xx' "$work/$label-$run.txt" && run_lost=1
    done
    commands="$(awk '/^commands/ { print $2 }' "$work/$2-host.txt")"
    sent="$(awk '/requests in/ { print $1 }' "$work/$label-command.txt")"
    [ -n "$commands" ] && [ "$commands" -lt "$sent" ] && run_lost=1
    verdict "$((1 - run_lost))" "no request lost or refused (commands answered $sent, run ${commands:-?})"
    [ "$run_lost" = 1 ] && lost=1
    return 0
}
targets velmora velmora
targets crowded crowd

if [ "$lost" = 1 ] || { [ "${VELMORA_BENCH_STRICT:-0}" = 1 ] && [ "$failed" = 1 ]; }; then
    exit 1
fi
