# The screen reaches the terminal before every wait, not only before key waits. Each of the
# six programs prints to a printer pipe that takes nothing for 8 s after the report's first
# byte: its printing message is on the screen within a second of the print key, the terminal
# gets no bytes while the screen stays as it is, and once the printer takes its bytes the
# report reaches it whole. KELSUMO's progress box is among the bytes sent to the terminal.
source "$(dirname "$0")/common.bash"
PRINTER=$WORKDIR/printer.pipe
mkfifo "$PRINTER"
export TAVLOR_PRINTER=$PRINTER
HOLD_SECONDS=8

# The printer: a pipe of one page, filled but for one byte, so the report's first byte goes
# in and the next write waits. It takes nothing for HOLD_SECONDS after that byte, then
# everything until the program closes the pipe, into $WORKDIR/printed.
cat > "$WORKDIR/printer.pl" <<'PERL'
use strict;
use Fcntl;
use Time::HiRes qw(sleep);
my ($pipe, $hold, $out, $ready) = @ARGV;
use constant { F_SETPIPE_SZ => 1031, FIONREAD => 0x541B, PAGE => 4096 };
sysopen(my $reader, $pipe, O_RDONLY | O_NONBLOCK) or die "open $pipe: $!";
sysopen(my $filler, $pipe, O_WRONLY | O_NONBLOCK) or die "open $pipe for filling: $!";
fcntl($reader, F_SETPIPE_SZ, PAGE) or die "one-page pipe: $!";
syswrite($filler, "\0" x (PAGE - 1)) == PAGE - 1 or die "fill: $!";
close $filler;
{ open(my $flag, '>', $ready) or die "$ready: $!"; close $flag; }
# A program that never prints leaves the printer to give up, so that no reader outlives a
# failed test.
for (my $waited = 0;; $waited += 0.01) {
    die "no report came\n" if $waited > 30;
    my $count = pack('L', 0);
    ioctl($reader, FIONREAD, $count) or die "FIONREAD: $!";
    last if unpack('L', $count) >= PAGE;
    sleep 0.01;
}
sleep $hold;
my $taken = '';
for (;;) {
    my $got = sysread($reader, my $chunk, 65536);
    if (defined $got && $got == 0) { last }
    if (defined $got) { $taken .= $chunk } else { sleep 0.01 }
}
open(my $file, '>:raw', $out) or die "$out: $!";
print $file substr($taken, PAGE - 1);
close $file;
PERL

# Starts the printer for the next report and waits until it is ready.
hold_printer() {
  rm -f "$WORKDIR/ready" "$WORKDIR/printed"
  perl "$WORKDIR/printer.pl" "$PRINTER" "$HOLD_SECONDS" "$WORKDIR/printed" "$WORKDIR/ready" &
  holder=$!
  for _ in $(seq 50); do [ -e "$WORKDIR/ready" ] && return 0; sleep 0.1; done
  fail "the printer pipe was never ready"
}

# The bytes sent to the terminal so far.
sent() { stat -c %s "$WORKDIR/terminal.bytes"; }

# Right after the print key of program $1: its printing message within a second, and no bytes
# to the terminal while the printer holds the program with the screen unchanged.
check_printing_message() {
  local shown=
  for _ in $(seq 10); do
    screen | grep -qE "Now printing report\.\.\.|Make sure your printer is on-line" && { shown=1; break; }
    sleep 0.1
  done
  [ -n "$shown" ] || fail "$1: no printing message within a second of the print key"
  local before
  before=$(sent)
  sleep 3
  [ "$(sent)" = "$before" ] || fail "$1: $(( $(sent) - before )) bytes to the terminal while the screen stood still"
  screen | grep -qE "Now printing report\.\.\.|Make sure your printer is on-line" || fail "$1: the printing message went while the printer held the report"
}

# Once the printer takes its bytes: the screen that follows the report, then the whole report
# at the printer, from its first control byte (hexadecimal $3) to its closing form feeds.
check_printed() {
  local program=$1 after=$2 first=$3
  for _ in $(seq 150); do screen | grep -qF -- "$after" && break; sleep 0.1; done
  screen | grep -qF -- "$after" || fail "$program: never showed \"$after\" after the printer took the report"
  wait "$holder" || fail "$program: the printer pipe failed"
  [ "$(head -c 1 "$WORKDIR/printed" | od -An -tx1 | tr -d ' ')" = "$first" ] || fail "$program: the report does not start with byte $first"
  tail -c 7 "$WORKDIR/printed" | od -An -tx1 | tr -d ' \n' | grep -q 0c0d0a0c0d0a || fail "$program: no closing form feeds"
  grep -qaF "CLIENT" "$WORKDIR/printed" || fail "$program: no client line in the report"
  screen | grep -qF "E R R O R" && fail "$program: an error box"
  return 0
}

start
tmux pipe-pane -t "$SESSION" -o "cat >> '$WORKDIR/terminal.bytes'"
to_main_menu

# KELSUMO, a line of 12.5 in.
keys 1
wait_for "Which of <KELSUMO>'s capabilities do you wish to utilize ?"
keys 2 Enter
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
keys -l "Acme Power"; keys Enter
keys -l "C-1042"; keys Enter
keys -l "MAIN STEAM LINE"; keys Enter
wait_for "S T E A M    A N D   L I N E   D A T A"
for value in 1350 975 600000 1000 10; do keys -l "$value"; keys Enter; done
wait_for "Enter ID OF PIPE in INCHES AND DECIMALS."
keys -l "12.5"; keys Enter
wait_for "Is the above correct (Y/N)?"
keys y Enter
wait_for "I have completed my calculations and I'm ready to print"
grep -qaF "REITERATING" "$WORKDIR/terminal.bytes" || fail "KELSUMO's progress box never reached the terminal"
hold_printer
keys p
check_printing_message KELSUMO
check_printed KELSUMO "1 - K E L S U M O   - A" 0f

# KELVIRAN, the worked example's steam.
keys 2
wait_for "I N S I D E   D I A M E T E R   O P T I O N S"
keys N
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
keys Enter Enter Enter
wait_for "Enter INITIAL STEAM PRESSURE in PSIG."
for value in 125 345 .75; do keys -l "$value"; keys Enter; done
wait_for "If your printer is ready, press <ENTER>"
hold_printer
keys Enter
check_printing_message KELVIRAN
check_printed KELVIRAN "My data sets go no higher than 1,000,000 #/HR. Table is complete" 12
keys x

# KELDAPON, water at 185 F.
wait_for "1 - K E L S U M O   - A"
keys 3
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
keys Enter Enter Enter
wait_for "P I P I N G   M A T E R I A L   S E L E C T I O N"
keys 1 Enter
wait_for "I N S I D E   D I A M E T E R   O P T I O N S"
keys N
wait_for "Enter the NAME of your LIQUID."
keys -l "water"; keys Enter
wait_for "Enter the TEMPERATURE of WATER in DEGREES F."
keys -l "185"; keys Enter
wait_for "Enter the MAXIMUM ALLOWABLE VELOCITY in FEET PER SECOND"
keys -l "10"; keys Enter
wait_for "F1 - Return to Main Menu   P - Print   Esc - Exit Program"
hold_printer
keys p
check_printing_message KELDAPON
check_printed KELDAPON "My data sets go no higher than 25,000 GPM. Table is complete" 12
keys x

# KELMOSA1, reclaimed paper stock.
wait_for "1 - K E L S U M O   - A"
keys 4
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
keys Enter Enter Enter
wait_for "10. User's Special Stock --------- K = Your Input"
keys 7 Enter
wait_for "Enter FLOW RATE in GPM       --------------"
keys -l "3485"; keys Enter
wait_for "Enter PER CENT CONSISTENCY   --------------"
keys -l "7"; keys Enter
wait_for "Do you wish to change CONSISTENCY (Y/N)?"
keys -l "x"; keys Enter
keys -l "5"; keys Enter
wait_for "Enter MAXIMUM VELOCITY in FPS -------------"
keys -l "9"; keys Enter
wait_for "Enter MINIMUM VELOCITY in FPS -------------"
keys -l "1.75"; keys Enter
wait_for "The following pipe sizes satisfy your criteria based on SCH 10 SS pipe"
hold_printer
keys y Enter
check_printing_message KELMOSA1
check_printed KELMOSA1 "1 - K E L S U M O   - A" 12

# KELMOSA2, long fibered kraft.
keys 5
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
keys Enter Enter Enter
wait_for "14. Hardwood NSSC - freeness = 620"
keys 2 Enter
wait_for "P I P I N G   M A T E R I A L   S E L E C T I O N"
keys 1 Enter
wait_for "Enter OPERATING TEMPERATURE in DEGREES F"
for value in 175 500 10.42 5 542; do keys -l "$value"; keys Enter; done
wait_for "I N P U T   C O N F I R M A T I O N"
keys Y Enter
wait_for "R E S U L T S"
hold_printer
keys y Enter
check_printing_message KELMOSA2
check_printed KELMOSA2 "1 - K E L S U M O   - A" 12

# KELFIRNE, a fuel gas.
keys 6
wait_for "I N S I D E   D I A M E T E R   O P T I O N S"
keys N
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
keys Enter Enter Enter
wait_for "Enter INITIAL GAS PRESSURE in PSIG."
for value in 250 60 .75 .011 .7; do keys -l "$value"; keys Enter; done
wait_for "I have completed my calculations and I'm ready to print"
hold_printer
keys P
check_printing_message KELFIRNE
check_printed KELFIRNE "My data sets go no higher than 6,000,000 CFHR. Table is complete" 12
keys x

[ -e "$WORKDIR/printout" ] && fail "a report went to printout/ instead of the printer"
exit_from_menu
