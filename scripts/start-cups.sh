#!/usr/bin/env bash
# Starts the CUPS scheduler when it is not running and makes the queue KorvalenPDF, whose
# cups-pdf back end writes each job as a PDF file into OUTPUT_DIR. Prints the process id of a
# scheduler it started, so that the caller can stop it, and nothing else on standard output.
# Never fails: when CUPS cannot be set up it says why in one line and the CUPS print test skips.
# Usage: scripts/start-cups.sh OUTPUT_DIR
set -uo pipefail
PATH=$PATH:/usr/sbin:/sbin

output_dir=${1:?usage: $0 OUTPUT_DIR}
queue=KorvalenPDF
# For the device cups-pdf:/NAME cups-pdf reads cups-pdf-NAME.conf, so the queue's own output
# folder leaves the system's cups-pdf settings alone.
device=cups-pdf:/korvalen
config=/etc/cups/cups-pdf-korvalen.conf
started=

give_up() {
    echo "CUPS not set up, the CUPS print test will skip: $*" >&2
    [ -z "$started" ] || echo "$started"
    exit 0
}

scheduler_running() { [ "$(LC_ALL=C lpstat -r 2>/dev/null)" = "scheduler is running" ]; }

for tool in cupsd lpstat lpadmin lpinfo; do
    command -v "$tool" >/dev/null || give_up "no $tool"
done
is_root=false
[ "$(id -u)" -eq 0 ] && is_root=true

if ! scheduler_running; then
    $is_root || give_up "the scheduler is not running and starting it needs root"
    mkdir -p /run/cups
    cupsd -f </dev/null >/dev/null 2>&1 &
    started=$!
    for _ in $(seq 100); do
        scheduler_running && break
        sleep 0.1
    done
    scheduler_running || give_up "cupsd did not start within 10 s"
fi

if ! $is_root; then
    lpstat -v "$queue" >/dev/null 2>&1 || give_up "no queue $queue, and adding it needs root"
    exit 0
fi
{ mkdir -p "$output_dir" && chmod 1777 "$output_dir"; } || give_up "cannot make $output_dir"
printf 'Out %s\n' "$output_dir" >"$config" || give_up "cannot write $config"
ppd=$(lpinfo -m 2>/dev/null | awk '$1 ~ /CUPS-PDF_opt\.ppd$/ { print $1; exit }')
[ -n "$ppd" ] || give_up "no cups-pdf driver (printer-driver-cups-pdf)"
# With the pdftocairo renderer the PDF keeps its text; Ghostscript's, the default, leaves glyphs
# that pdftotext cannot read. The queue is not shared on the network.
if ! message=$(lpadmin -p "$queue" -E -v "$device" -m "$ppd" -o printer-is-shared=false \
    -o pdftops-renderer-default=pdftocairo 2>&1); then
    give_up "lpadmin: ${message##*$'\n'}"
fi
[ -z "$started" ] || echo "$started"
