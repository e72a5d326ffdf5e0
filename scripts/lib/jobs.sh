# The number of jobs that the machine takes at once: one per processor core, and no more than one
# per GiB of the memory that is free now (a sanitized compile job takes up to about 1 GiB), at
# least one. The arguments stand in for /proc/meminfo and the number of cores.
corvane_build_jobs() {
  local meminfo="${1:-/proc/meminfo}" cores="${2:-$(nproc)}"
  local available
  available="$(awk '/^MemAvailable:/ { print $2 }' "$meminfo" 2>/dev/null || true)"
  local jobs="$cores"
  if [ -n "$available" ]; then
    local by_memory=$((available / 1048576))
    if [ "$by_memory" -lt "$jobs" ]; then jobs="$by_memory"; fi
  fi
  if [ "$jobs" -lt 1 ]; then jobs=1; fi
  echo "$jobs"
}
