#!/usr/bin/env bash
# Builds the Debian package and checks what it declares and holds.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/sylvor_*.deb)
info=$(dpkg-deb --info "$deb")
contents=$(dpkg-deb --contents "$deb")
for dependency in libqt6widgets6 libmpv2 qt6-qpa-plugins libc6; do
  grep -q "Depends:.*$dependency" <<<"$info" || { echo "missing dependency: $dependency"; exit 1; }
done
for f in ./usr/bin/sylvor ./usr/bin/sylvor-cli ./usr/share/applications/sylvor.desktop \
         ./usr/share/metainfo/org.sylvor.Sylvor.metainfo.xml \
         ./usr/share/icons/hicolor/256x256/apps/sylvor.png ./usr/share/man/man1/sylvor.1 \
         ./usr/share/sylvor/manual/index.html; do
  grep -q " $f\$" <<<"$contents" || { echo "not in the package: $f"; exit 1; }
done
echo "package $(basename "$deb") declares its dependencies and holds its files"
