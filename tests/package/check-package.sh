#!/usr/bin/env bash
# The Debian package that cpack makes from a build: the program, its desktop entry, icon and
# help under /usr and nothing else, the libraries and packages it needs named as dependencies,
# and a desktop entry that validates. Usage: check-package.sh <build folder> <source folder>
set -euo pipefail
build="$1"
source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" || { cat "$work/cpack.log"; exit 1; }
deb="$work/talvikko_1.00_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package $deb"; ls "$work"; exit 1; }

dpkg-deb --contents "$deb"
files="$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort | tr '\n' ' ')"
expected="./usr/bin/talvik ./usr/share/applications/talvikko.desktop ./usr/share/icons/hicolor/32x32/apps/talvikko.png ./usr/share/talvikko/TALVIKEN.html "
if [ "$files" != "$expected" ]; then
  echo "package holds: $files"
  echo "expected:      $expected"
  exit 1
fi

[ "$(dpkg-deb --field "$deb" Package)" = talvikko ] || { echo "wrong package name"; exit 1; }
depends="$(dpkg-deb --field "$deb" Depends)"
echo "Depends: $depends"
for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins fonts-liberation2; do
  case ", $depends," in
    *", $needed "* | *", $needed,"*) ;;
    *) echo "the package does not depend on $needed"; exit 1 ;;
  esac
done

dpkg-deb --extract "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/talvikko.desktop"
cmp "$work/root/usr/share/talvikko/TALVIKEN.html" "$source/resources/help/TALVIKEN.html"
[ -x "$work/root/usr/bin/talvik" ] || { echo "talvik is not executable"; exit 1; }
