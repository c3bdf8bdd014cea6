#!/usr/bin/env bash
# Starts a CUPS scheduler of its own in FOLDER, an empty folder the caller made and removes
# afterwards: configuration, spool, cache, state, logs and the socket FOLDER/cups.sock all live
# there, so the system's CUPS and everything under /etc and /var stay as they were. It has one
# queue, KorvalenPDF, whose pdf-folder back end keeps each PDF job as a file in FOLDER/out.
# Clients reach it with CUPS_SERVER=FOLDER/cups.sock. Prints the scheduler's process id and
# nothing else on standard output; when it cannot start the scheduler it says why on standard
# error and fails.
# Usage: scripts/start-private-cups.sh FOLDER
set -uo pipefail
PATH=$PATH:/usr/sbin:/sbin
umask 022

folder=$(realpath "${1:?usage: $0 FOLDER}") || exit 1
queue=KorvalenPDF
socket=$folder/cups.sock
scripts=$(dirname "$(realpath "$0")")
cupsd_pid=

give_up() {
    echo "No private CUPS scheduler, the CUPS print test will skip: $*" >&2
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null
        wait "$cupsd_pid" 2>/dev/null
    fi
    exit 1
}

[ -d "$folder" ] && [ -z "$(ls -A "$folder")" ] || give_up "$folder is not an empty folder"
for tool in cupsd lpstat lpadmin; do
    command -v "$tool" >/dev/null || give_up "no $tool"
done
# The system's helper programs: cups-exec starts every back end; the filters, which a raw queue
# never runs, let the scheduler load its file type rules without complaint.
system_bin=
for candidate in /usr/lib/cups /usr/libexec/cups; do
    [ -x "$candidate/daemon/cups-exec" ] && system_bin=$candidate && break
done
[ -n "$system_bin" ] || give_up "no cups-exec in /usr/lib/cups or /usr/libexec/cups"

mkdir -p "$folder"/{bin/backend,cache,etc,log,out,spool/tmp,state} || give_up "cannot fill $folder"
ln -s "$system_bin/daemon" "$folder/bin/daemon"
ln -s "$system_bin/filter" "$folder/bin/filter"
cp "$scripts/pdf-folder-backend" "$folder/bin/backend/pdf-folder"
chmod 0755 "$folder/bin/backend/pdf-folder"

# Run as root the scheduler starts its back ends as lp, which must reach the spool and write the
# output folder; nobody else may enter the folder. Run as anyone else it runs them as itself. The
# scheduler sets the modes of its own folders (etc, spool, ...), not those of FOLDER.
user_lines=
if [ "$(id -u)" -eq 0 ]; then
    user_lines=$'User lp\nGroup lp'
    chgrp lp "$folder" "$folder/out" && chmod 0710 "$folder" && chmod 0770 "$folder/out" \
        || give_up "cannot hand $folder to the lp group"
else
    chmod 0700 "$folder"
fi

cat >"$folder/etc/cups-files.conf" <<EOF
$user_lines
ServerRoot $folder/etc
ServerBin $folder/bin
StateDir $folder/state
CacheDir $folder/cache
RequestRoot $folder/spool
TempDir $folder/spool/tmp
AccessLog $folder/log/access_log
ErrorLog $folder/log/error_log
PageLog $folder/log/page_log
Printcap $folder/state/printcap
EOF
# Only the socket, no network, no sharing; whoever reaches the socket may do anything.
cat >"$folder/etc/cupsd.conf" <<EOF
Listen $socket
Browsing Off
BrowseLocalProtocols none
DefaultShared No
LogLevel info
PreserveJobHistory No
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF

cupsd -f -c "$folder/etc/cupsd.conf" -s "$folder/etc/cups-files.conf" </dev/null >"$folder/log/cupsd.out" 2>&1 &
cupsd_pid=$!
scheduler_running() {
    kill -0 "$cupsd_pid" 2>/dev/null \
        && [ "$(LC_ALL=C lpstat -h "$socket" -r 2>/dev/null)" = "scheduler is running" ]
}
for _ in $(seq 100); do
    scheduler_running && break
    kill -0 "$cupsd_pid" 2>/dev/null || break
    sleep 0.1
done
scheduler_running || give_up "cupsd did not start: $(cat "$folder/log/cupsd.out" \
    "$folder/log/error_log" 2>/dev/null | grep . | tail -n 1)"

# A raw queue: the job reaches the back end as the program sent it. A job the back end refuses
# ends there, with the reason as the queue's message, instead of waiting to be tried again.
if ! message=$(lpadmin -h "$socket" -p "$queue" -E -v "pdf-folder:$folder/out" \
    -o printer-error-policy=abort-job 2>&1); then
    give_up "lpadmin: ${message##*$'\n'}"
fi
echo "$cupsd_pid"
