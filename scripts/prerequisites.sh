# Sourced by the other scripts: checks the tools a script needs before CMake runs, so that a
# missing one is named with the command that installs it rather than met as a CMake error.
#
#   require_tools TOOL...   where TOOL is cmake, c++, gtest, python3, groff or ninja (ninja is
#                           optional: installed with the others when something must be installed
#                           anyway)
#   want_tools TOOL...      where TOOL is chromium or pdftotext, which only the browser tests use
#
# As root on a system with apt-get the missing Debian packages are installed (one apt-get update,
# one apt-get install -y); otherwise require_tools stops with the exact command to run, and
# want_tools prints it and goes on (those tests then skip, or fail under CI=true).

have_tool() {
  local prefix dir
  case $1 in
    cmake) command -v cmake >/dev/null 2>&1 ;;
    c++)
      if [ -n "${CXX:-}" ]; then
        command -v "${CXX%% *}" >/dev/null 2>&1
      else
        command -v c++ >/dev/null 2>&1 || command -v g++ >/dev/null 2>&1 ||
          command -v clang++ >/dev/null 2>&1
      fi
      ;;
    gtest)
      # The headers and the library, where CMake looks for them by default.
      for prefix in ${CMAKE_PREFIX_PATH:+${CMAKE_PREFIX_PATH//:/ }} /usr/local /usr; do
        [ -f "$prefix/include/gtest/gtest.h" ] || continue
        for dir in "$prefix"/lib "$prefix"/lib64 "$prefix"/lib/*-linux-gnu; do
          if compgen -G "$dir/libgtest.*" >/dev/null; then return 0; fi
        done
      done
      return 1
      ;;
    python3) command -v python3 >/dev/null 2>&1 ;;
    groff) command -v groff >/dev/null 2>&1 ;;
    ninja) command -v ninja >/dev/null 2>&1 ;;
    chromium) command -v chromium >/dev/null 2>&1 || command -v chromium-browser >/dev/null 2>&1 ;;
    pdftotext) command -v pdftotext >/dev/null 2>&1 ;;
    *)
      echo "prerequisites.sh: unknown tool $1" >&2
      return 2
      ;;
  esac
}

debian_package() {
  case $1 in
    cmake) echo cmake ;;
    c++) echo g++ ;;
    gtest) echo libgtest-dev ;;
    python3) echo python3 ;;
    groff) echo groff-base ;;
    ninja) echo ninja-build ;;
    chromium) echo chromium ;;
    pdftotext) echo poppler-utils ;;
  esac
}

describe_tool() {
  case $1 in
    cmake) echo "CMake" ;;
    c++) echo "a C++17 compiler" ;;
    gtest) echo "GoogleTest (headers and library)" ;;
    python3) echo "Python 3" ;;
    groff) echo "groff (the manual page's test)" ;;
    ninja) echo "Ninja" ;;
    chromium) echo "Chromium (the browser tests)" ;;
    pdftotext) echo "pdftotext (the browser tests)" ;;
  esac
}

require_tools() {
  local tool missing=() packages=() names=""
  for tool in "$@"; do
    have_tool "$tool" && continue
    missing+=("$tool")
    if [ "$tool" != ninja ]; then
      packages+=("$(debian_package "$tool")")
      names+="${names:+, }$(describe_tool "$tool")"
    fi
  done
  # Nothing required is missing: without Ninja the build uses Make.
  if [ ${#packages[@]} -eq 0 ]; then return 0; fi
  if [[ " ${missing[*]} " == *" ninja "* ]]; then packages+=(ninja-build); fi

  echo "Missing on this machine: $names." >&2
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "Install it with the system's package manager (the Debian packages are:" \
      "${packages[*]}), then run this again." >&2
    exit 1
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Install it with this command, then run this again:" >&2
    echo "    sudo apt-get update && sudo apt-get install -y ${packages[*]}" >&2
    exit 1
  fi
  echo "Installing it: apt-get install -y ${packages[*]}" >&2
  if ! { apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${packages[@]}"; } >&2; then
    echo "The install failed (see apt-get's messages above)." >&2
    exit 1
  fi
  hash -r
  for tool in "${missing[@]}"; do
    if [ "$tool" != ninja ] && ! have_tool "$tool"; then
      echo "Still missing after the install: $(describe_tool "$tool")." >&2
      exit 1
    fi
  done
}

want_tools() {
  local tool missing=() packages=() names=""
  for tool in "$@"; do
    have_tool "$tool" && continue
    missing+=("$tool")
    packages+=("$(debian_package "$tool")")
    names+="${names:+, }$(describe_tool "$tool")"
  done
  if [ ${#packages[@]} -eq 0 ]; then return 0; fi
  echo "Missing on this machine: $names." >&2
  if ! command -v apt-get >/dev/null 2>&1 || [ "$(id -u)" -ne 0 ]; then
    echo "The browser tests skip without it (and fail under CI=true). To install it:" >&2
    echo "    sudo apt-get update && sudo apt-get install -y ${packages[*]}" >&2
    return 0
  fi
  echo "Installing it: apt-get install -y ${packages[*]}" >&2
  if ! { apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${packages[@]}"; } >&2; then
    echo "The install failed (see apt-get's messages above); the browser tests will skip." >&2
  fi
  hash -r
  return 0
}
