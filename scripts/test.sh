#!/usr/bin/env bash
# Builds everything and runs the whole test suite; exits non-zero on any failure.
#   --sanitize   the same suite built with AddressSanitizer and UBSan in build-asan, leak detection on
#                (slower; the plain run and CI are unchanged)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 1 ] || { [ $# -eq 1 ] && [ "$1" != "--sanitize" ]; }; then
  echo "usage: $0 [--sanitize]" >&2
  exit 2
fi
if [ "${1:-}" = "--sanitize" ]; then
  export NS_BUILD_DIR=build-asan NS_SANITIZE=1
  # Any sanitizer report fails the test that caused it; leaks are checked when each process ends.
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
  # EGL unloads the GL driver before LeakSanitizer looks, so the driver's live memory would read as
  # leaked from unnamed code. Loaded up front, it stays loaded; verify_asan_link_order then allows it.
  arch=$(gcc -print-multiarch 2>/dev/null || echo x86_64-linux-gnu)
  gl_stack=""
  for lib in "/usr/lib/$arch/libEGL.so.1" "/usr/lib/$arch/libEGL_mesa.so.0" "/usr/lib/$arch/dri/swrast_dri.so"; do
    if [ -e "$lib" ]; then gl_stack="$gl_stack${gl_stack:+:}$lib"; fi
  done
  preload="$gl_stack${LD_PRELOAD:+:$LD_PRELOAD}"
  # With the Java VM loaded, the runtime (GCC 12) misreads glibc 2.36's dynamic TLS blocks and its leak
  # tracer crashes on a bogus range ("Tracer caught signal 11"); skip dynamic-TLS tracking instead.
  export ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0:intercept_tls_get_addr=0"
  # False positives in system libraries only; each one is explained in the file.
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fi
./scripts/setup.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_GLES_VERSION_OVERRIDE=2.0
jobs=$(nproc 2>/dev/null || echo 2)
test_dir=${NS_BUILD_DIR:-build}
if [ -n "${preload:-}" ]; then
  LD_PRELOAD="$preload" ctest --test-dir "$test_dir" --output-on-failure -j"$jobs"
else
  ctest --test-dir "$test_dir" --output-on-failure -j"$jobs"
fi
