# Sourced by the scripts that run the Windows program: Wine kept inside the Windows build folder.
#
#   wine_start BUILD   its prefix, its temporary files, no menu entries or file associations in
#                      $HOME, no offer to install Mono or Gecko; then one server that stays up
#                      until wine_stop (a fresh prefix takes many seconds to make on its first
#                      start, longer than test discovery waits)
#   wine_stop          stops that server, if wine_start started one

wine_start() {
  export WINEPREFIX=$1/wineprefix
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
  export TMPDIR=$1/tmp
  mkdir -p "$WINEPREFIX" "$TMPDIR"
  unset DISPLAY WAYLAND_DISPLAY
  wine_server=$(command -v wineserver || echo /usr/lib/wine/wineserver)
  "$wine_server" -p
  wine cmd /c exit >/dev/null 2>&1 || true
}

wine_stop() {
  if [ -n "${wine_server:-}" ]; then "$wine_server" -k 2>/dev/null || true; fi
}
