# The shipped programs hold no test code: no scripted keys, key hooks or injected faults.
# Usage: shipped.sh PROGRAM...
set -u
status=0
for program in "$@"; do
  found=$(nm -C "$program" | grep -E 'Headless|headless|ScriptExhausted|before_key|PrinterFault|PdfFault|PdfWriteFault|StallSeconds|QueueSlowSeconds|QueueGiveUpSeconds|QueueTakenMilliseconds|take_script_faults')
  if [ -n "$found" ]; then
    echo "FAIL: $program holds test code:"
    echo "$found" | head -20
    status=1
  fi
done
[ $status = 0 ] && echo "PASS"
exit $status
