# A private CUPS scheduler for the end-to-end tests, sourced after common.bash: configuration,
# spool, cache, state and logs in the test's own folder, a free port of 127.0.0.1, and
# CUPS_SERVER pointing at it for everything the test starts. Its printers are socket
# listeners that keep each job's bytes. The scheduler and the listeners are stopped when the
# test ends, whatever the outcome; the machine's own scheduler is never asked anything.
CUPS_DIR=$WORKDIR/cups
CUPS_PIDS=()

cups_stop_all() {
  local pid
  for pid in "${CUPS_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${CUPS_PIDS[@]}"; do wait "$pid" 2>/dev/null; done
  CUPS_PIDS=()
}
cups_previous_trap=$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")
trap "cups_stop_all; $cups_previous_trap" EXIT

for tool in cupsd lpadmin cupsreject cupsaccept lpstat; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: CUPS's $tool is not installed (Debian package cups); the print queue test needs a private scheduler"
    exit 0
  fi
done

free_port() {
  /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Writes the configuration and starts the scheduler; CUPS_SERVER names it from then on.
# Its helpers run as lp when the test runs as root, else as the user running it.
cups_start() {
  mkdir -p "$CUPS_DIR"/{spool/tmp,cache,state,log,conf}
  chmod 755 "$WORKDIR" "$CUPS_DIR"
  local user=lp group=lp system_group=root
  if [ "$(id -u)" != 0 ]; then user=$(id -un); group=$(id -gn); system_group=$group; fi
  CUPS_PORT=${CUPS_PORT:-$(free_port)}
  cat > "$CUPS_DIR/conf/cups-files.conf" <<EOF
User $user
Group $group
SystemGroup $system_group
ServerRoot $CUPS_DIR/conf
StateDir $CUPS_DIR/state
CacheDir $CUPS_DIR/cache
RequestRoot $CUPS_DIR/spool
TempDir $CUPS_DIR/spool/tmp
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
AccessLog $CUPS_DIR/log/access_log
ErrorLog $CUPS_DIR/log/error_log
PageLog $CUPS_DIR/log/page_log
FileDevice No
Printcap $CUPS_DIR/state/printcap
EOF
  cat > "$CUPS_DIR/conf/cupsd.conf" <<EOF
Listen 127.0.0.1:$CUPS_PORT
LogLevel info
Browsing No
WebInterface No
DirtyCleanInterval 0
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  export CUPS_SERVER=127.0.0.1:$CUPS_PORT
  cupsd -f -c "$CUPS_DIR/conf/cupsd.conf" -s "$CUPS_DIR/conf/cups-files.conf" >>"$CUPS_DIR/log/cupsd.out" 2>&1 &
  CUPSD_PID=$!
  CUPS_PIDS+=("$CUPSD_PID")
  for _ in $(seq 100); do
    lpstat -h "$CUPS_SERVER" -r 2>/dev/null | grep -q 'is running' && return 0
    sleep 0.1
  done
  echo "FAIL: the private scheduler did not start"; tail -20 "$CUPS_DIR/log/error_log" "$CUPS_DIR/log/cupsd.out"
  exit 1
}

# Stops the scheduler alone; cups_start starts it again on the same port, with its queues.
cups_stop() {
  kill "$CUPSD_PID" 2>/dev/null
  wait "$CUPSD_PID" 2>/dev/null
}

# A printer NAME: a listener that keeps the bytes of its jobs in $CUPS_DIR/NAME.1, NAME.2 and
# so on, each once its connection has closed; its port in $LISTENER_PORT.
cups_listener() {
  rm -f "$CUPS_DIR/$1.port"
  /usr/bin/python3 - "$CUPS_DIR/$1" <<'EOF' &
import os, socket, sys
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(4)
with open(sys.argv[1] + ".port.part", "w") as f:
    f.write(str(s.getsockname()[1]))
os.rename(sys.argv[1] + ".port.part", sys.argv[1] + ".port")
n = 0
while True:
    c, _ = s.accept()
    n += 1
    with open(sys.argv[1] + ".%d.part" % n, "wb") as f:
        while True:
            b = c.recv(65536)
            if not b:
                break
            f.write(b)
    c.close()
    os.rename(sys.argv[1] + ".%d.part" % n, sys.argv[1] + ".%d" % n)
EOF
  CUPS_PIDS+=("$!")
  for _ in $(seq 50); do [ -s "$CUPS_DIR/$1.port" ] && break; sleep 0.1; done
  LISTENER_PORT=$(cat "$CUPS_DIR/$1.port")
}

# A raw queue NAME, accepting jobs, whose device is the listener on port $2.
cups_queue() {
  lpadmin -h "$CUPS_SERVER" -p "$1" -E -v "socket://127.0.0.1:$2" -m raw 2>/dev/null ||
    fail "lpadmin could not add the queue $1"
}

# Waits for job $2 of printer $1 and checks that its bytes are the file $3's.
printer_got() {
  for _ in $(seq 100); do [ -f "$CUPS_DIR/$1.$2" ] && break; sleep 0.1; done
  [ -f "$CUPS_DIR/$1.$2" ] || fail "printer $1 never got job $2"
  cmp -s "$CUPS_DIR/$1.$2" "$3" || fail "printer $1's job $2 is not $3 byte for byte"
}
