#!/usr/bin/env bash
# ./test --deb: builds the Debian package from a clean copy of the tree with dpkg-buildpackage, lints it and its
# source package, runs blhc on the build log, compares the CPack package's files with it, runs its autopkgtest
# with the package installed on this machine, checks the hardening of the installed programs and sound module, and
# removes it, leaving nothing of it under /usr. Everything it writes goes to build-deb/.
set -euo pipefail
cd "$(dirname "$0")/../.."
top=$PWD
out=$top/build-deb
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
source=$out/orbalo-$version
deb=$out/orbalo_${version}_$arch.deb
dbgsym=$out/orbalo-dbgsym_${version}_$arch.deb
changes=$out/orbalo_${version}_$arch.changes
log=$out/orbalo_${version}_$arch.build
# The package's compiled files: the two programs and the sound module the game loads.
binaries=(/usr/games/orbalo /usr/games/orbalo-verify "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/orbalo/orbalo-audio.so")
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)

step() { printf '\n=== %s\n' "$*"; }
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Overridden tags are shown with their reasons; any other tag, information and pedantic ones included, fails.
lint() {
  local report
  report=$(lintian --pedantic --display-info --show-overrides --fail-on none "$1")
  echo "$report"
  ! grep -q '^[EWIP]:' <<<"$report" || fail "lintian reported the tags above"
}
installed() { [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == "install ok installed" ]]; }

# Only the package this run installed is ever removed.
! installed orbalo || fail "the package orbalo is installed on this machine already; remove it before ./test --deb"

step "A clean copy of the tree in $source"
rm -rf "$out"
mkdir -p "$source"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # Tracked and new files as they stand, without build folders or anything else git ignores.
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do if [ -e "$file" ]; then printf '%s\0' "$file"; fi; done |
    tar --null --files-from=- -cf - | tar -xf - -C "$source"
else
  tar --exclude='./build*' -cf - . | tar -xf - -C "$source"
fi

step "dpkg-source -b: the source package, and lintian --pedantic --display-info on it"
(cd "$out" && dpkg-source -b "$(basename "$source")" >/dev/null)
lint "$out/orbalo_$version.dsc"

step "dpkg-buildpackage -us -uc -b (the log in $(basename "$log"))"
(cd "$source" && DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b) 2>&1 |
  tee "$log" >/dev/null || fail "dpkg-buildpackage failed; the end of $log:$(printf '\n'; tail -n 60 "$log")"
for file in "$deb" "$dbgsym" "$changes"; do
  [ -f "$file" ] || fail "dpkg-buildpackage made no $(basename "$file")"
done

step "blhc: every compiler and linker command of the build log carries the hardening flags"
blhc --all "$log"
echo "no command without them"

step "lintian --pedantic --display-info $(basename "$changes")"
lint "$changes"

step "The files of $(basename "$deb")"
dpkg-deb --contents "$deb"
# Every path a package holds, folders included, or its files alone; sorted, as installed.
paths_of() {
  dpkg-deb --contents "$1" | awk '{ path = $6; sub(/^\./, "", path); sub(/\/$/, "", path); if (path != "") print path }' |
    sort
}
files_of() { dpkg-deb --contents "$1" | awk '$1 !~ /^d/ { path = $6; sub(/^\./, "", path); print path }' | sort; }
existing() { while read -r path; do if [ -e "$path" ]; then echo "$path"; fi; done; }

step "The CPack package of the same build holds the same files, but for the Debian package's own"
(cd "$source"/obj-* && cpack -G DEB -B "$out/cpack" >/dev/null)
cpack_deb=$(find "$out/cpack" -maxdepth 1 -name '*.deb')
debian_own='^/usr/share/(doc/orbalo/changelog\.gz|lintian/overrides/orbalo)$'
if ! diff <(files_of "$deb" | grep -vE "$debian_own") <(files_of "$cpack_deb"); then
  fail "the CPack package's files differ from the Debian package's (< Debian, > CPack)"
fi

step "autopkgtest, with the package installed on this machine"
present_before=$(paths_of "$deb" | existing)
remove_package() {
  if installed orbalo; then
    "${as_root[@]}" dpkg --purge orbalo >/dev/null
  fi
}
trap remove_package EXIT
"${as_root[@]}" autopkgtest --output-dir "$out/autopkgtest" "$deb" "$source" -- null
installed orbalo || fail "autopkgtest left no orbalo installed"

step "The debug symbols of the programs and the sound module are in $(basename "$dbgsym")"
debug_files=$(files_of "$dbgsym")
declare -A compile_units
for binary in "${binaries[@]}"; do
  id=$(readelf --notes "$binary" | awk '/Build ID/ { print $3 }')
  grep -qx "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" <<<"$debug_files" ||
    fail "no debug symbols for $binary (build ID $id)"
  # How each of its sources was compiled, as the compiler recorded it in the build tree's copy.
  built=$(echo "$source"/obj-*/bin/"$(basename "$binary")")
  [ "$(readelf --notes "$built" | awk '/Build ID/ { print $3 }')" = "$id" ] || fail "$built is not $binary"
  compile_units[$binary]=$(readelf --debug-dump=info "$built" | grep DW_AT_producer || true)
  [ -n "${compile_units[$binary]}" ] || fail "$built records no compile unit"
  [ -z "$(grep -v "GNU C++" <<<"${compile_units[$binary]}")" ] || fail "$built has a source not of ours"
  echo "$binary: build ID $id, $(wc -l <<<"${compile_units[$binary]}") compile units"
done
# True when every C++ source of the binary was compiled with the flag.
compiled_with() { [ -z "$(grep -v -e " $2 " -e " $2\$" <<<"${compile_units[$1]}")" ]; }

step "hardening-check on the installed programs and sound module"
# True when the C library's start files are marked for IBT and SHSTK: only then can the linker mark a program.
start_files_marked() {
  local file
  for file in Scrt1.o crti.o; do
    [[ $(readelf --notes "$(gcc -print-file-name="$file")") == *"IBT, SHSTK"* ]] || return 1
  done
}
report=$(hardening-check "${binaries[@]}") || true
echo "$report"
binary=
while IFS= read -r line; do
  case "$line" in
    /*:) binary=${line%:} ;;
    *": yes"*) ;;
    " Position Independent Executable: no, regular shared library (ignored)")
      # The sound module is a shared object: position-independent code by nature, and no executable.
      [[ $binary == *.so ]] || fail "$binary: not a position-independent executable"
      echo "  $binary: a shared object, built as position-independent code" ;;
    " Control flow integrity: no, not found!")
      # Debian 12's start files (Scrt1.o, crti.o) carry no IBT/SHSTK marking, so the linker marks no program
      # of the system; the program's own code must still have been compiled for it.
      start_files_marked && fail "$binary: not marked for control-flow protection"
      compiled_with "$binary" -fcf-protection=full || fail "$binary: not all compiled with -fcf-protection"
      echo "  $binary: every C++ source compiled with -fcf-protection; unmarked like every program of the system" ;;
    " Stack clash protection: unknown, no -fstack-clash-protection instructions found")
      # hardening-check knows only the probe loop of a frame sized at run time, not that of a large fixed frame.
      compiled_with "$binary" -fstack-clash-protection || fail "$binary: not all compiled with stack-clash probes"
      echo "  $binary: every C++ source compiled with -fstack-clash-protection" ;;
    " Fortify Source functions: no, only unprotected functions found!")
      # blhc found -D_FORTIFY_SOURCE=2 on every compile command: each call left is of a size the compiler
      # cannot know or has proved safe, which needs no check at run time.
      echo "  $binary: every C library call of unknown size or proved safe when compiled" ;;
    *) fail "$binary:$line" ;;
  esac
done <<<"$report"

step "dpkg --purge orbalo"
remove_package
trap - EXIT
left=$(paths_of "$deb" | existing | comm -23 - <(echo "$present_before"))
left+=$(find /usr -name '*orbalo*' 2>/dev/null || true)
[ -z "$left" ] || fail "left behind under /usr: $left"
echo "nothing of the package is left under /usr"

step "./test --deb passed in $SECONDS s"
