#!/usr/bin/env bash
# Runs on the release's Debian packages, as scripts/release left them in
# build/release, the checks that Debian's CI runs on every upload, in its
# order, each failing this script on any fault it finds:
#   the package's own check (ctest's debian label): what it holds and installs;
#   lintian on the .changes, source and binary, at its strictest: no tag at all,
#     but for the overrides in debian/, each with its reason;
#   autopkgtest, with the null runner: debian/tests on this system, with the
#     package installed (and purged again afterwards);
#   piuparts: install, remove and purge, in a fresh minimal system of its own
#     from a tarball made once (debootstrap) and kept in the per-user cache;
#   blhc on the build's log: every compile and link line has the hardening flags;
#   reprotest: the packages built twice from the source package, varied in
#     every way that works here (see reprotest_packages), the same bytes.
#
#   tests/release/debian_checks.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh

# Where the packages are built, and the log of that build, which scripts/release leaves there.
package=build/package
release=build/release
changes=$(echo "$release"/*.changes)
[ -f "$changes" ] || { echo "quandrel: no .changes in $release: run scripts/release linux first" >&2; exit 1; }
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")

# Runs one check, with a heading and its time, so a log shows which one spoke.
check() {
    local name=$1 start=$SECONDS
    shift
    echo "quandrel: $name"
    "$@"
    echo "quandrel: $name passed in $((SECONDS - start)) s"
}

lint() {
    lintian --pedantic --display-info --display-experimental \
        --fail-on error,warning,info,pedantic,experimental "$changes"
    echo "lintian: no tag on $(basename "$changes")"
}

blhc_log() {
    blhc --debian --line-numbers "$package"/*.build
    echo "blhc: every compile and link line carries the hardening flags"
}

# The installed package is purged again, so that the system is as it was.
# The test is handed the helper programs that the test build has built,
# which it would otherwise build from the source itself.
autopkgtest_null() {
    local status=0 tools=$PWD/build/test
    autopkgtest --env=QUANDREL_WINDOW_FACTS="$tools/tools/window_facts/window_facts" \
        --env=AS_WINDOW_MANAGER="$tools/tests/system/as_window_manager" "$changes" -- null || status=$?
    apt-get purge -y -qq quandrel >/dev/null
    return "$status"
}

# The minimal system piuparts starts from, made once for this release with
# debootstrap, from the archive that this system's apt takes the release from.
piuparts_base=$quandrel_cache/piuparts/$codename.tar.gz
make_piuparts_base() {
    local work=$1
    debootstrap --variant=minbase "$codename" "$work/root" "$(release_archive)" >"$work/debootstrap.log" 2>&1 ||
        { tail -n 40 "$work/debootstrap.log" >&2; return 1; }
    tar -C "$work/root" -czf "$work/made" .
}
# The system's archives as lines of a sources.list, "deb URI SUITE COMPONENT",
# as apt itself reads them, whether written in one-line or in deb822 form.
system_sources() {
    apt-get indextargets --format 'deb $(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' | sort -u
}
release_archive() {
    system_sources | awk -v suite="$codename" '$3 == suite { print $2; exit }'
}

install_remove_purge() {
    local lock
    lock_folder "$piuparts_base" lock
    make_once "$piuparts_base" make_piuparts_base
    # The system's suites besides the release's own (updates and security),
    # as lines of its sources.list, so that the package installs as here.
    local extra=()
    while read -r line; do
        extra+=(--extra-repo "$line")
    done < <(system_sources | awk -v suite="$codename" '$3 != suite')
    piuparts --basetgz="$piuparts_base" --distribution="$codename" --mirror="$(release_archive) main" "${extra[@]}" \
        "$release"/quandrel_*.deb
}

# Every variation of reprotest's (build path, time, umask, locale, time zone,
# kernel, address space, processors, file ordering, home, search path,
# environment) but two that cannot work in a root: user_group builds as
# another user through sudo, and a stock root has neither sudo nor a second
# user; domain_host gives the build a host and domain name of its own in a
# user namespace, which a process in a chroot may not make. The second build
# runs 400 days ahead: left to choose, reprotest takes the files' dates, the
# release's in 2002, for old enough to build both times at the real time.
reprotest_packages() {
    reprotest --verbosity=1 --vary=-user_group,-domain_host --vary='time.faketimes+=+400 days' \
        "$release"/quandrel_*.dsc -- null
}

check "the package's contents" ctest --preset test --label-regex debian
check lintian lint
check autopkgtest autopkgtest_null
check piuparts install_remove_purge
check blhc blhc_log
check reprotest reprotest_packages
