#!/usr/bin/env bash
# Sets up, builds and then runs Modora ("run") or its tests ("test"), or
# builds the Debian package ("package", left in build-deb/).
# Installs only the Debian packages that are missing; a second run skips
# everything that is already done.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${MODORA_BUILD_DIR:-$here/build}"
what="${1:-run}"
shift || true
# Tests run side by side, one at a time per core (two at the least): each
# test that starts an X server, a sound server, a D-Bus session or a socket
# starts its own, in a folder of its own.
cores=$(nproc)
[ "$cores" -ge 2 ] || cores=2

packages=(cmake ninja-build g++ pkg-config
          qt6-base-dev qt6-svg-dev libfluidsynth-dev timgm6mb-soundfont fonts-liberation2
          libgtest-dev libgmock-dev libbenchmark-dev help2man
          libaubio-dev qt6-multimedia-dev libasound2-dev libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
          qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)

install_missing() {
    local missing=()
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$here" -B "$build" -G Ninja "$@"
    fi
    cmake --build "$build"
}

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer;
# any report fails the run. Allocation stacks are unwound in full, as in the
# fuzz stage: Debian's Qt keeps no frame pointers, and a stack cut at the
# first Qt frame can neither match a suppression nor say where it leaked.
sanitizer_tests() {
    local dir="$here/build-asan"
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$here" -B "$dir" -G Ninja -DMODORA_SANITIZE=ON -DMODORA_BUILD_BENCH=OFF \
              -DCMAKE_BUILD_TYPE=Debug
    fi
    cmake --build "$dir"
    (cd "$dir" &&
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
        LSAN_OPTIONS=suppressions="$here/scripts/lsan.supp":print_suppressions=0:fast_unwind_on_malloc=0 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        QT_QPA_PLATFORM=offscreen ctest -j"$cores" --output-on-failure --timeout 600)
}

# The settings-file reader and the command line under libFuzzer, each for a
# bounded time, starting from the seed corpus in fuzz/corpus; as many at
# once as there are cores. The targets are the main build's (MODORA_FUZZ),
# built with clang. Allocation stacks are unwound in full (Debian's Qt keeps
# no frame pointers), so that the leak suppressions can name the functions
# that keep their memory.
fuzz_tests() {
    local dir="$here/build-fuzz"
    if [ ! -f "$dir/build.ninja" ]; then
        CXX=clang++ cmake -S "$here" -B "$dir" -G Ninja -DMODORA_FUZZ=ON -DMODORA_BUILD_TESTS=OFF \
              -DMODORA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
    fi
    cmake --build "$dir" --target modora_fuzz
    local seconds="${MODORA_FUZZ_SECONDS:-60}"
    local names=() pids=() target
    for target in "$dir"/fuzz/fuzz_*; do
        [ -f "$target" ] && [ -x "$target" ] || continue
        while [ "$(jobs -rp | wc -l)" -ge "$cores" ]; do
            wait -n || true
        done
        names+=("$(basename "$target")")
        fuzz_one "$dir" "$target" "$seconds" &
        pids+=($!)
    done
    local failed=0 i
    for i in "${!pids[@]}"; do
        local status=0
        wait "${pids[$i]}" || status=$?
        local log="$dir/${names[$i]}.log"
        echo "${names[$i]}:"
        grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec)' "$log" || true
        if [ "$status" -ne 0 ]; then
            grep -v -E '^(modora:|QStandardPaths)' "$log" | tail -n 60 >&2
            echo "${names[$i]} failed; crash inputs are in $dir (see $log)" >&2
            failed=1
        fi
    done
    return "$failed"
}

# One fuzz target for the given seconds, from a copy of its seed corpus, in a
# folder of its own; its output goes to build-fuzz/<name>.log.
fuzz_one() {
    local dir="$1" target="$2" seconds="$3" name corpus run status=0
    name=$(basename "$target")
    corpus=$(mktemp -d)
    run=$(mktemp -d)
    cp -r "$here/fuzz/corpus/${name#fuzz_}/." "$corpus/" 2>/dev/null || true
    echo "Fuzzing $name for ${seconds}s"
    (cd "$corpus" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$run" \
        LSAN_OPTIONS=suppressions="$here/scripts/lsan.supp":print_suppressions=0:fast_unwind_on_malloc=0 \
        "$target" -artifact_prefix="$dir/$name-" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 "$corpus" > "$dir/$name.log" 2>&1) || status=$?
    rm -rf "$corpus" "$run"
    return "$status"
}

# The Debian package, built by dpkg-buildpackage from a copy of the sources
# in build-deb/ (it writes the .deb beside the tree it builds), then checked
# by lintian; any error fails the command.
debian_package() {
    local out="$here/build-deb" version tree
    version=$(dpkg-parsechangelog -l "$here/debian/changelog" -S Version)
    tree="$out/modora-$version"
    rm -rf "$tree" "$out"/modora_* "$out"/modora-dbgsym_*
    mkdir -p "$tree"
    tar -C "$here" --exclude-vcs --exclude='./build*' --exclude=./.cache -cf - . | tar -C "$tree" -xf -
    (cd "$tree" && dpkg-buildpackage --no-sign -b -j"$(nproc)")
    local deb
    deb=$(ls "$out"/modora_"$version"_*.deb)
    echo "Checking $deb with lintian"
    lintian --fail-on error --display-info "$deb"
    echo "Built $deb"
    echo "Install it with: sudo apt-get install $deb"
}

case "$what" in
    run)
        install_missing "${packages[@]}"
        configure_and_build
        # Started from here, as from the desktop menu: in the user's data
        # folder, which then holds the default settings file.
        exec "$build/src/modora" --data-folder "$@"
        ;;
    package)
        install_missing "${packages[@]}" build-essential debhelper dpkg-dev lintian
        debian_package
        ;;
    test)
        install_missing "${packages[@]}" desktop-file-utils appstream clang libclang-rt-14-dev poppler-utils \
                        xvfb xauth x11-utils libxml2-utils libxdamage-dev libxtst-dev \
                        pulseaudio pulseaudio-utils fluidsynth fluid-soundfont-gm sox \
                        dbus at-spi2-core python3-pyatspi imagemagick
        configure_and_build
        (cd "$build" && QT_QPA_PLATFORM=offscreen ctest -j"$cores" --output-on-failure --timeout 300 "$@")
        if [ -z "${MODORA_QUICK:-}" ]; then
            sanitizer_tests
            fuzz_tests
        fi
        ;;
    *)
        echo "usage: $0 run|test|package" >&2
        exit 2
        ;;
esac
