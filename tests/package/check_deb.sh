#!/usr/bin/env bash
# Unpacks a Marivo .deb into a scratch folder and checks that everything lies where the
# desktop, the shell and man look for it, and that the desktop files pass their validators.
#   check_deb.sh PACKAGE.deb [SCRATCH_DIR]
set -euo pipefail

deb=$1
scratch=${2:-$(mktemp -d)}
id=io.github.marivo.Marivo
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

rm -rf "$scratch/root"
mkdir -p "$scratch/root"
dpkg-deb -x "$deb" "$scratch/root"
root=$scratch/root

# Control data: what apt shows and resolves.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = marivo ] || fail "package name is '$(field Package)'"
[ "$(field Maintainer)" = "Marivo contributors <marivo@users.noreply.github.com>" ] ||
    fail "maintainer is '$(field Maintainer)'"
[ -n "$(field Version)" ] || fail "no version"
[ -n "$(field Section)" ] || fail "no section"
[ -n "$(field Description)" ] || fail "no description"
depends=$(field Depends)
has() { [[ ",$1" == *", $2"* || ",$1" == *",$2"* ]]; }
for lib in libc6 libstdc++6 libqt6core6 libqt6widgets6; do
    has "$depends" "$lib" || fail "Depends lacks $lib: $depends"
done
# The icon is drawn to PNGs at build time; nothing reads SVG at run time.
! has "$depends" libqt6svg6 || fail "Depends still names libqt6svg6: $depends"
for recommended in fonts-liberation2 qt6-translations-l10n; do
    has "$(field Recommends)" $recommended || fail "Recommends lacks $recommended"
done

for exe in usr/bin/marivo usr/bin/marivo-calc; do
    [ -x "$root/$exe" ] || fail "$exe missing or not executable"
done
for f in usr/share/applications/$id.desktop \
         usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$id.svg \
         usr/share/man/man1/marivo-calc.1.gz \
         usr/share/man/man1/marivo.1.gz \
         usr/share/doc/marivo/copyright \
         usr/share/doc/marivo/changelog.gz; do
    [ -s "$root/$f" ] || fail "$f missing or empty"
done
for size in 16 22 24 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
    if [ ! -s "$png" ]; then
        fail "${size}x$size icon missing"
        continue
    fi
    # PNG signature, then the IHDR width and height as 32-bit big-endian numbers.
    header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
    want=$(printf '%08x%08x' "$size" "$size")
    [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "${size}x$size icon is no PNG"
    [ "${header:32:16}" = "$want" ] || fail "${size}x$size icon has the wrong size"
done

# The desktop entry starts what the package installs, under the icon it installs.
desktop=$root/usr/share/applications/$id.desktop
grep -qx "Exec=marivo" "$desktop" || fail "desktop entry does not start marivo"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry names another icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo names another desktop entry"
# Software centres show every window, in English and in German.
for window in main gaschoice fillplan correction; do
    for lang in en de; do
        grep -q "/$window-$lang.png</image>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
            fail "metainfo lacks the screenshot $window-$lang.png"
    done
done

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli validate"
# The manual pages format without a warning.
for page in marivo-calc.1 marivo.1; do
    out=$(zcat "$root/usr/share/man/man1/$page.gz" | groff -man -ww -z 2>&1) ||
        fail "$page does not format"
    [ -z "$out" ] || fail "$page: $out"
done

# Debian's policy checks: errors fail, warnings are shown.
lintian_opts=(--fail-on error)
if [ "$(id -u)" -eq 0 ]; then lintian_opts+=(--allow-root); fi
lintian "${lintian_opts[@]}" "$deb" || fail "lintian reports errors"

# The tool runs from the unpacked tree (its libraries are the system's).
"$root/usr/bin/marivo-calc" correction --sep , | grep -q "163,5 bar" ||
    fail "unpacked marivo-calc does not compute"

if ((failures)); then
    echo "$failures check(s) failed for $deb" >&2
    exit 1
fi
echo "package OK: $deb"
