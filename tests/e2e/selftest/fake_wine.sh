#!/usr/bin/env bash
# Stands in for Wine in the self-tests of the runs under Wine (tests/wine_flake.sh): runs the
# program, but the first run of a case (or every run, for "silent-always") fails as $FAKE_WINE
# says; $FAKE_WINE_RUNS counts the runs.
# Like Wine with WINEDEBUG=err+all, it writes a line of its error channel on standard error.
runs=$(($(cat -- "$FAKE_WINE_RUNS" 2>/dev/null || echo 0) + 1))
echo "$runs" >"$FAKE_WINE_RUNS"
echo "0024:err:module:fake error of run $runs" >&2
ld_so="Inconsistency detected by ld.so: dl-fini.c: 64: _dl_fini: Assertion \`i < nloaded' failed!"
case $FAKE_WINE in
  silent-always) exit 1 ;;
  silent) if [ "$runs" -eq 1 ]; then exit 1; fi ;;
  dl-fini)
    if [ "$runs" -eq 1 ]; then
      "$@"
      echo "$ld_so" >&2
      exit 127
    fi
    ;;
  dl-fini-cut)
    # The program's output cut short: not the signature, though it ends the same way.
    if [ "$runs" -eq 1 ]; then
      "$@" | head -c 5
      echo "$ld_so" >&2
      exit 127
    fi
    ;;
esac
exec "$@"
