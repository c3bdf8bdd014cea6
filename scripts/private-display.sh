# Sourced by the scripts that need an X display of their own. start_private_display starts Xvfb
# on a free display number (Xvfb writes it to the descriptor given), exports DISPLAY and sets
# xvfb_pid; the caller stops it.
start_private_display() {
    local display_fd display_number
    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    read -r -t 20 display_number <&"$display_fd"
    exec {display_fd}>&-
    export DISPLAY=:$display_number
}
