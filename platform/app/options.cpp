/*
 * Turns argv into an Options value, or into one error line at the first bad argument.
 * parseOptions() goes left to right, matching each name in an if chain and fetching values through
 * need(); the number helpers check syntax and range together. A repeated option overrides the
 * earlier one, except --screenshot, which adds to a list. The help text is kept by hand beside the
 * parser, so a new option needs both.
 */
#include "platform/app/options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace eng {
namespace {

// The --fixed-dt error message spells this bound out as 0.001, so change the two together.
constexpr double kMinFixedDt = 0.001;

// strtoull accepts a minus sign and wraps, making "-1" 18446744073709551615 without setting errno,
// so the sign is tested separately. Too large a number does set errno.
bool parseSeed(const char* v, unsigned long long& out) {
  errno = 0;
  char* end = nullptr;
  unsigned long long s = std::strtoull(v, &end, 10);
  if (!*v || *end || errno || *v == '-') return false;
  out = s;
  return true;
}

// The bounds are inclusive and the whole string must be a number: "12x" fails because end stops at
// the 'x'. out is written on success only, so a default in it survives a failure.
bool parseLong(const char* s, long& out, long lo, long hi) {
  if (!s || !*s) return false;
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  if (*end || errno || v < lo || v > hi) return false;
  out = v;
  return true;
}

}  // namespace

// The default size and the language range quoted here repeat values held elsewhere: in Options and
// in the --lang check.
const char* optionsHelp() {
  return "usage: nailsalon [options]\n"
         "  --data-dir DIR          folder for settings, pictures and saved files\n"
         "  --config FILE           JSON configuration (see README)\n"
         "  --headless              render offscreen, no window and no audio device needed\n"
         "  --size WxH              window or offscreen size in pixels (default 1280x720)\n"
         "  --fixed-dt S            fixed frame time in seconds (deterministic runs)\n"
         "  --frames N              stop after N frames\n"
         "  --seed N                seed of the random generator\n"
         "  --lang INDEX            device language as a system-language index (0-43)\n"
         "  --replay FILE           feed recorded touches (lines: frame finger phase x y)\n"
         "  --record FILE           record touches to FILE\n"
         "  --script FILE           run an automation script\n"
         "  --screenshot FRAME:PATH save a PNG of that frame (repeatable)\n"
         "  --bench                 print start-up and frame-time figures at the end\n"
         "  --test-panel            open the service test panel (test mode only; F9 toggles it)\n"
         "  --control stdio|PORT    take automation commands, one per line, from stdin or 127.0.0.1:PORT\n"
         "  --monkey SEED           random taps, drags and flings from SEED (recorded, see --record)\n"
         "  --help                  show this help\n";
}

std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error) {
  Options o;
  // Moves the caller's i onto the value, so the loop's own ++i then steps past it. The next
  // argument is taken whatever it looks like: "--config --bench" makes "--bench" the path.
  auto need = [&](int& i, const char* name) -> const char* {
    if (i + 1 >= argc) {
      error = std::string(name) + " needs a value";
      return nullptr;
    }
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* v = nullptr;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option later in the line still gives an error.
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--bench") {
      o.bench = true;
    } else if (a == "--test-panel") {
      o.testPanel = true;
    } else if (a == "--data-dir") {
      if (!(v = need(i, "--data-dir"))) return std::nullopt;
      // An empty dataDir stands for the per-user folder, so an empty value would silently select
      // that instead.
      if (!*v) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
      o.dataDir = v;
    } else if (a == "--config") {
      if (!(v = need(i, "--config"))) return std::nullopt;
      o.configPath = v;
    } else if (a == "--size") {
      if (!(v = need(i, "--size"))) return std::nullopt;
      const char* x = std::strchr(v, 'x');
      long w = 0, h = 0;
      // For "800x600" the parts are "800" and "600". "800x600x2" is refused, because splitting at
      // the first 'x' leaves "600x2", which is not a number.
      if (!x || !parseLong(std::string(v, x).c_str(), w, 16, 8192) || !parseLong(x + 1, h, 16, 8192)) {
        error = std::string("--size: expected WxH with sides 16-8192, got '") + v + "'";
        return std::nullopt;
      }
      o.width = int(w);
      o.height = int(h);
      // Tells a size that was asked for from the same size left as the default.
      o.sizeSet = true;
    } else if (a == "--fixed-dt") {
      if (!(v = need(i, "--fixed-dt"))) return std::nullopt;
      char* end = nullptr;
      // strtod also reads "nan", which would slip through both range comparisons, as they are
      // false for it; isfinite() is what refuses it.
      double d = std::strtod(v, &end);
      // Below a millisecond a frame time stops being one: seconds-long waits would take millions of
      // frames, and the smallest values round to 0, which means "follow the clock".
      if (!*v || *end || !std::isfinite(d) || d < kMinFixedDt || d > 1) {
        error = std::string("--fixed-dt: expected seconds from 0.001 to 1, got '") + v + "'";
        return std::nullopt;
      }
      o.fixedDt = float(d);
    } else if (a == "--frames") {
      if (!(v = need(i, "--frames"))) return std::nullopt;
      // 0 is a valid count and differs from the default of -1, which sets no limit.
      if (!parseLong(v, o.frames, 0, 1000000000L)) {
        error = std::string("--frames: expected a whole number >= 0, got '") + v + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!(v = need(i, "--seed"))) return std::nullopt;
      if (!parseSeed(v, o.seed)) {
        error = std::string("--seed: expected a whole number >= 0, got '") + v + "'";
        return std::nullopt;
      }
      // Any value, 0 included, can be a seed, so a separate flag records that one was given.
      o.seedSet = true;
    } else if (a == "--monkey") {
      if (!(v = need(i, "--monkey"))) return std::nullopt;
      if (!parseSeed(v, o.monkeySeed)) {
        error = std::string("--monkey: expected a seed, a whole number >= 0, got '") + v + "'";
        return std::nullopt;
      }
      o.monkeySet = true;
    } else if (a == "--control") {
      if (!(v = need(i, "--control"))) return std::nullopt;
      long port = 0;
      // The number is checked here but dropped; the text itself is stored, and
      // ControlChannel::open() parses it again.
      if (std::strcmp(v, "stdio") != 0 && !parseLong(v, port, 0, 65535)) {
        error = std::string("--control: expected 'stdio' or a port 0-65535, got '") + v + "'";
        return std::nullopt;
      }
      o.control = v;
    } else if (a == "--lang") {
      if (!(v = need(i, "--lang"))) return std::nullopt;
      long l = 0;
      if (!parseLong(v, l, 0, 43)) {
        error = std::string("--lang: expected a system-language index 0-43, got '") + v + "'";
        return std::nullopt;
      }
      o.lang = int(l);
    } else if (a == "--replay") {
      if (!(v = need(i, "--replay"))) return std::nullopt;
      o.replayPath = v;
    } else if (a == "--record") {
      if (!(v = need(i, "--record"))) return std::nullopt;
      o.recordPath = v;
    } else if (a == "--script") {
      if (!(v = need(i, "--script"))) return std::nullopt;
      o.scriptPath = v;
    } else if (a == "--screenshot") {
      if (!(v = need(i, "--screenshot"))) return std::nullopt;
      const char* colon = std::strchr(v, ':');
      long f = 0;
      // The split is at the first colon, so "120:a:b.png" means frame 120 and path "a:b.png". The
      // colon[1] test refuses an empty path.
      if (!colon || !parseLong(std::string(v, colon).c_str(), f, 0, 1000000000L) || !colon[1]) {
        error = std::string("--screenshot: expected FRAME:PATH, got '") + v + "'";
        return std::nullopt;
      }
      o.screenshots.push_back({f, colon + 1});
    } else {
      // Arguments without a leading dash end up here too, as there are no positional ones.
      error = "unknown option '" + a + "' (see --help)";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace eng
