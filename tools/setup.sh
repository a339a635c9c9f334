# shellcheck shell=bash
# What ./play and ./check share: the Debian 12 packages and the build folders. Source it from the project's root.

build_packages=(
    ccache clang cmake mold ninja-build pkg-config
    libasio-dev libbenchmark-dev libbox2d-dev libcairo2-dev libcpp-httplib-dev libcurl4-openssl-dev libfmt-dev
    libfreetype-dev libgmock-dev libgtest-dev libharfbuzz-dev libjsoncpp-dev liblz4-dev librsvg2-common librsvg2-dev
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsecret-1-dev libsqlite3-dev libssl-dev libtinyxml2-dev rapidjson-dev
    fonts-mplus fonts-quicksand fonts-wqy-microhei
)
# shellcheck disable=SC2034 # read by ./check
check_packages=(clang-format clang-tidy libclang-rt-14-dev llvm-14)

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# Installs those that are missing of the build's packages and the given ones.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Assuming that the equivalents of these are installed: ${build_packages[*]} $*" >&2
        return
    fi
    local package missing=() installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    for package in "${build_packages[@]}" "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: a folder that is already configured keeps its settings.
build() {
    local preset=$1 folder=build
    shift
    [[ $preset == default ]] || folder=build-$preset
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
    cmake --build "$folder" --target "${@:-all}"
}
