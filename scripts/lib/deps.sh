# Installs the Debian packages the build needs, only when one is missing.
# Sourced by scripts/run and scripts/test.
corvane_packages=(cmake ninja-build g++ pkg-config git libyaml-dev libgmp-dev libre2-dev nlohmann-json3-dev
                  libgtest-dev libbenchmark-dev)

corvane_install_deps() {
  local missing=()
  for pkg in "${corvane_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >&2
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
  fi
}
