# Builds the libFuzzer targets (fuzz/*.cpp) with clang and runs each one briefly, seeded with the
# VHDL corpus, the parser's fixtures of legal VHDL and fuzz/seeds, with the target's dictionary
# (fuzz/NAME.dict) where there is one. Sourced by scripts/test; does nothing (and
# fails nothing) where clang or its libFuzzer runtime is missing.

corvane_fuzz_available() {
  command -v clang++ >/dev/null 2>&1 || return 1
  local probe
  probe="$(mktemp -d)"
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/t.cpp"
  clang++ -fsanitize=fuzzer "$probe/t.cpp" -o "$probe/t" >/dev/null 2>&1
  local ok=$?
  rm -rf "$probe"
  return $ok
}

# corvane_fuzz ROOT [SECONDS]: SECONDS per target (default 60).
corvane_fuzz() {
  local root="$1" seconds="${2:-60}"
  if ! corvane_fuzz_available; then
    echo "fuzz: clang with libFuzzer not found, skipped" >&2
    return 0
  fi
  local build="$root/build-fuzz"
  local launcher=()
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  # Without the precompiled headers, so that a file of src/ that forgets an include fails here.
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVANE_FUZZ=ON -DCORVANE_TESTS=OFF -DCORVANE_SANITIZE=ON -DCORVANE_PCH=OFF "${launcher[@]}" >&2
  cmake --build "$build" >&2
  # The repository's own seeds are always there; the shared corpus only beside a full checkout.
  local seeds=("$root/fuzz/seeds" "$root/tests/parser/legal_vhdl")
  [ -d "$root/../shared/corpus" ] && seeds+=("$root/../shared/corpus")
  local source target work dictionary dict
  for source in "$root"/fuzz/*.cpp; do
    target="$build/$(basename "$source" .cpp)"
    work="$(mktemp -d)"
    dictionary="$root/fuzz/$(basename "$source" _fuzz.cpp).dict"
    dict=()
    if [ -f "$dictionary" ]; then dict=(-dict="$dictionary"); fi
    echo "fuzz: $(basename "$target") for ${seconds}s" >&2
    # Recursive seed directories are read file by file; libFuzzer takes directories one level deep.
    if [ ${#seeds[@]} -gt 0 ]; then
      find "${seeds[@]}" -type f \( -iname '*.vhd' -o -iname '*.vhdl' \) -exec cp {} "$work/" \; 2>/dev/null || true
    fi
    if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 "$target" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 -artifact_prefix="$build/" "${dict[@]}" "$work" >&2; then
      rm -rf "$work"
      echo "fuzz: $(basename "$target") found a failing input (kept in $build)" >&2
      return 1
    fi
    rm -rf "$work"
  done
}
