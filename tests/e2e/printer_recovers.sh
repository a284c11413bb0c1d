# A printer that stops taking bytes in the middle of a report and takes them again once the
# error box is answered: KELVIRAN and KELSUMO (whose printing screen is its own) each print a
# report twice, once undisturbed and once to a printer that reads 1 KB and then nothing. After
# the printer's stall time the box says so; after its key the screen is again, character for
# character, the one the report was printing under, all the while the rest of the report goes
# out slowly, and the printer has the same bytes as the undisturbed report. (The terminal may
# draw a blank in any foreground colour, so colours are left to the unit tests' cell compare.)
source "$(dirname "$0")/common.bash"
PRINTER=$WORKDIR/printer.pipe
mkfifo "$PRINTER"
export TAVLOR_PRINTER=$PRINTER

# The printer: a pipe of one page. It takes the bytes as they come, or with $4 set only that
# many; it then says so in $2.stopped and takes nothing until the file $5 is there, after
# which it takes 1000 bytes a second. What it took goes to $2 once the program closes the pipe.
cat > "$WORKDIR/printer.pl" <<'PERL'
use strict;
use Fcntl;
use Time::HiRes qw(sleep);
my ($pipe, $out, $ready, $stop_after, $go) = @ARGV;
use constant { F_SETPIPE_SZ => 1031, PAGE => 4096, RATE => 1000 };
sysopen(my $reader, $pipe, O_RDONLY | O_NONBLOCK) or die "open $pipe: $!";
fcntl($reader, F_SETPIPE_SZ, PAGE) or die "one-page pipe: $!";
{ open(my $flag, '>', $ready) or die "$ready: $!"; close $flag; }
my ($taken, $begun, $slow, $waited) = ('', 0, 0, 0);
for (;;) {
    die "the report never ended\n" if ($waited += 0.01) > 120;
    if ($stop_after && !$slow && length($taken) >= $stop_after) {
        { open(my $flag, '>', "$out.stopped") or die; close $flag; }
        sleep 0.05 until -e $go;
        $slow = 1;
    }
    my $want = $slow ? RATE / 10 : $stop_after ? $stop_after - length($taken) : 65536;
    my $got = sysread($reader, my $chunk, $want);
    if ($got) { $taken .= $chunk; $begun = 1 }
    elsif (defined $got && $begun) { last }
    sleep($slow ? 0.1 : 0.01);
}
open(my $file, '>:raw', $out) or die "$out: $!";
print $file $taken;
close $file;
PERL

# Starts the printer for the next report into $WORKDIR/$1, taking $2 bytes before it stops
# (0: all of them), and waits until it is ready.
printer() {
  rm -f "$WORKDIR/ready" "$WORKDIR/go" "$WORKDIR/$1" "$WORKDIR/$1.stopped"
  perl "$WORKDIR/printer.pl" "$PRINTER" "$WORKDIR/$1" "$WORKDIR/ready" "$2" "$WORKDIR/go" &
  holder=$!
  for _ in $(seq 50); do [ -e "$WORKDIR/ready" ] && return 0; sleep 0.1; done
  fail "the printer pipe was never ready"
}

# The printer has the whole report: its process ended well.
printed() { wait "$holder" || fail "$1: the printer pipe failed"; }

# The printer of program $1 has stopped in the middle of its report, and the screen it prints
# under is in $printing; after the stall time the box says so, and its key lets the report go
# on. Until program's next screen ($2) comes, the screen is the printing one again, and the
# printer gets the report whole, the same as $1.undisturbed.
check_recovery() {
  local program=$1 after=$2 same=0 shot
  for _ in $(seq 100); do [ -e "$WORKDIR/$program.stalled.stopped" ] && break; sleep 0.1; done
  [ -e "$WORKDIR/$program.stalled.stopped" ] || fail "$program: the printer never stopped"
  sleep 1
  printing=$(screen)
  grep -qF "Now printing report..." <<<"$printing" || fail "$program: no printing message while the printer stalled"
  wait_for_within 40 "PRINTER NOT AVAILABLE"
  screen | grep -qF "Press Any Key to Continue" || fail "$program: the box asks for no key"
  touch "$WORKDIR/go"
  keys x
  sleep 0.5
  while ! screen | grep -qF -- "$after"; do
    shot=$(screen)
    if [ "$shot" = "$printing" ]; then
      same=$((same + 1))
    elif grep -qF "The report went to $PRINTER" <<<"$shot"; then
      break  # the report is out, and the printing row says where it went
    elif ! grep -qF -- "$after" <<<"$shot"; then
      echo "--- the screen printing started under ---"; echo "$printing"
      fail "$program: the screen is not the printing one while the rest of the report goes out"
    fi
    [ "$same" -gt 100 ] && fail "$program: the report never ended"
    sleep 0.5
  done
  [ "$same" -ge 3 ] || fail "$program: the rest of the report went out too fast to see the screen ($same looks)"
  printed "$program"
  cmp -s "$WORKDIR/$program.undisturbed" "$WORKDIR/$program.stalled" ||
    fail "$program: the report after the stall differs from the undisturbed one"
}

start
to_main_menu

# KELVIRAN, the worked example's steam; the second run takes the fields' last entries.
printer KELVIRAN.undisturbed 0
kelviran_to_temperature
for value in 345 .75; do keys -l "$value"; keys Enter; done
wait_for "If your printer is ready, press <ENTER>"
keys Enter
wait_for "My data sets go no higher than 1,000,000 #/HR. Table is complete"
printed KELVIRAN
keys x
wait_for "1 - K E L S U M O   - A"
printer KELVIRAN.stalled 1024
keys 2
wait_for "I N S I D E   D I A M E T E R   O P T I O N S"
keys N
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
keys Enter Enter Enter
wait_for "Enter INITIAL STEAM PRESSURE in PSIG."
keys Enter Enter Enter
wait_for "If your printer is ready, press <ENTER>"
keys Enter
check_recovery KELVIRAN "My data sets go no higher than 1,000,000 #/HR. Table is complete"
keys x

# KELSUMO, a line of 12.5 in. in 50 segments.
wait_for "1 - K E L S U M O   - A"
printer KELSUMO.undisturbed 0
keys 1
wait_for "Which of <KELSUMO>'s capabilities do you wish to utilize ?"
keys 2 Enter
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
keys -l "Acme Power"; keys Enter
keys -l "C-1042"; keys Enter
keys -l "MAIN STEAM LINE"; keys Enter
wait_for "S T E A M    A N D   L I N E   D A T A"
for value in 1350 975 600000 1000 50 12.5; do keys -l "$value"; keys Enter; done
wait_for "Is the above correct (Y/N)?"
keys y Enter
wait_for "I have completed my calculations and I'm ready to print"
keys p
wait_for "1 - K E L S U M O   - A"
printed KELSUMO
printer KELSUMO.stalled 1024
keys 1
wait_for "Which of <KELSUMO>'s capabilities do you wish to utilize ?"
keys 2 Enter
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
keys Enter Enter Enter
wait_for "S T E A M    A N D   L I N E   D A T A"
for _ in 1 2 3 4 5 6; do keys Enter; done
wait_for "Is the above correct (Y/N)?"
keys y Enter
wait_for "I have completed my calculations and I'm ready to print"
keys p
check_recovery KELSUMO "1 - K E L S U M O   - A"

exit_from_menu
