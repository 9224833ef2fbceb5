/*
 * Turns the arguments of the game or the scene runner into a filled-in CommandLine or an error
 * text. ParseCommandLine looks each argument up in the option table, collects its value and hands
 * both to Apply, which checks and stores them; the first error ends the parse. Rules that involve
 * several options are checked once all are read, so the order of the arguments does not matter to
 * them. UsageText prints the same table, limited to the options of the program that asks.
 */
#include "engine/platform/command_line.h"

#include <charconv>
#include <cstdio>

namespace engine {
namespace {

// One bit per program, so an option can belong to both: kBoth is 3, and a test against either mask
// gives non-zero. A kRunner option tested with the game's mask gives 2 & 1 = 0 and is unknown
// there.
enum Programs : unsigned { kGame = 1, kRunner = 2, kBoth = kGame | kRunner };

// The value text is more than help: a space in it, as in "FRAME FILE.png", makes the parser take
// two arguments. A one-value option must therefore be described without a space.
struct OptionSpec {
  const char* name;
  const char* value;  // nullptr: a switch without a value
  unsigned programs;
  const char* help;
};

// One table drives both the parser and the usage text, so they cannot drift apart.
constexpr OptionSpec kOptions[] = {
    {"--scene", "NAME", kBoth, "open this scene first (--list shows them)"},
    {"--frames", "N", kRunner, "run N frames of 1/60 s (default 60)"},
    {"--seed", "S", kRunner, "seed of the random source (default 1)"},
    {"--size", "WxH", kBoth, "screen size in pixels, for example 1280x720"},
    {"--screenshot", "FILE.png", kRunner, "write a picture of the last frame"},
    {"--fullscreen", nullptr, kGame, "start in full screen (F11 toggles it)"},
    {"--windowed", nullptr, kGame, "start in a window (the default)"},
    {"--lang", "CODE", kBoth, "language of the texts, for example fr or zh-TW"},
    {"--data-dir", "DIR", kBoth, "folder of the saved progress and settings"},
    {"--record", "FILE", kBoth, "record the whole run as a replay into FILE"},
    {"--replay", "FILE", kRunner, "play a replay headless (its own scene, seed, size and files)"},
    {"--verify", nullptr, kRunner, "with --replay: check every stored state hash, status 1 on a difference"},
    {"--screenshot-at", "FRAME FILE.png", kRunner, "with --replay: a picture after FRAME (repeatable)"},
    {"--until", "FRAME", kRunner, "with --replay: stop after FRAME"},
    {"--list", nullptr, kBoth, "list the scenes and exit"},
    {"--version", nullptr, kGame, "show the version and exit"},
    {"--help", nullptr, kBoth, "show this help and exit"},
};

unsigned MaskOf(CommandLineProgram program) { return program == CommandLineProgram::Game ? kGame : kRunner; }

// The whole text must be a number: "12x", " 12" and "+12" fail, while "-12" passes, so callers
// check the range. *out may be changed even on failure, as "12x" stores 12 before it is refused.
bool ParseInteger(const std::string& s, long long* out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, *out);
  return ec == std::errc{} && ptr == end && !s.empty();
}

// "1280x720" is split at its first x into 1280 and 720. Both limits, 16 and 8192, are themselves
// allowed, and the outputs are written only when both numbers pass.
bool ParseSize(const std::string& s, int* w, int* h) {
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  long long lw = 0, lh = 0;
  if (!ParseInteger(s.substr(0, x), &lw) || !ParseInteger(s.substr(x + 1), &lh)) return false;
  // Smaller than a thumbnail or larger than any screen is a typing mistake.
  if (lw < 16 || lh < 16 || lw > 8192 || lh > 8192) return false;
  *w = static_cast<int>(lw);
  *h = static_cast<int>(lh);
  return true;
}

// Applies one option; returns an error text, empty when it was understood.
std::string Apply(const std::string& name, const std::string& value, CommandLine& o) {
  // Each option in the table needs its branch here: a name without one falls through to the end
  // and is accepted without any effect.
  if (name == "--scene") {
    if (value.empty()) return "--scene needs a name";
    o.app.scene = value;
  } else if (name == "--frames") {
    if (!ParseInteger(value, &o.frames) || o.frames < 0 || o.frames > 10'000'000) return "--frames needs a count";
  } else if (name == "--seed") {
    long long s = 0;
    if (!ParseInteger(value, &s)) return "--seed needs a number";
    // A negative seed wraps around to a large unsigned one, so -1 becomes 18446744073709551615. 0
    // means the same as no seed at all.
    o.app.seed = static_cast<uint64_t>(s);
  } else if (name == "--size") {
    if (!ParseSize(value, &o.app.width, &o.app.height)) return "--size needs WxH, for example 1280x720";
  } else if (name == "--screenshot") {
    if (value.empty()) return "--screenshot needs a file";
    o.screenshot = value;
  } else if (name == "--fullscreen") {
    o.app.fullscreen = true;
  } else if (name == "--windowed") {
    o.app.fullscreen = false;
  } else if (name == "--lang") {
    if (value.empty()) return "--lang needs a code such as fr or zh";
    o.lang = value;
  } else if (name == "--data-dir") {
    if (value.empty()) return "--data-dir needs a folder";
    o.app.dataDir = value;
  } else if (name == "--record") {
    if (value.empty()) return "--record needs a file";
    o.app.recordFile = value;
    o.app.record = true;
  } else if (name == "--replay") {
    if (value.empty()) return "--replay needs a file";
    o.replay = value;
  } else if (name == "--verify") {
    o.verify = true;
  } else if (name == "--screenshot-at") {
    // Split at the first space only, so the file name may contain spaces itself. Each use adds one
    // entry, which makes the option repeatable.
    auto space = value.find(' ');
    long long frame = 0;
    if (space == std::string::npos || !ParseInteger(value.substr(0, space), &frame) || frame < 0 ||
        space + 1 >= value.size())
      return "--screenshot-at needs a frame and a file, for example --screenshot-at 120 shot.png";
    o.screenshotsAt.emplace_back(frame, value.substr(space + 1));
  } else if (name == "--until") {
    if (!ParseInteger(value, &o.until) || o.until < 0) return "--until needs a frame number";
  } else if (name == "--list") {
    o.list = true;
  } else if (name == "--version") {
    o.version = true;
  } else if (name == "--help") {
    o.help = true;
  }
  return {};
}

}  // namespace

ParsedCommandLine ParseCommandLine(CommandLineProgram program, const std::vector<std::string>& args) {
  ParsedCommandLine result;
  unsigned mask = MaskOf(program);
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    bool inlineValue = false;
    if (name == "-h") name = "--help";
    // --size=640x360 as well as --size 640x360.
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      // The first equals sign is the divider and later ones belong to the value: --record=a=b
      // names the file a=b.
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& s : kOptions)
      if (name == s.name && (s.programs & mask)) spec = &s;
    if (!spec) {
      // Quotes the argument as it was typed, including a value after an equals sign that has been
      // cut from name.
      result.error = (name.rfind("-", 0) == 0 ? "unknown option " : "unexpected argument ") + args[i];
      return result;
    }
    if (spec->value && !inlineValue) {
      // "FRAME FILE.png": an option of two values.
      size_t count = std::string(spec->value).find(' ') == std::string::npos ? 1 : 2;
      // For --screenshot-at as the first of two arguments, 0 + 2 >= 2 reports the missing file. An
      // argument that is there is taken as the value even if it begins with dashes.
      if (i + count >= args.size()) {
        result.error = name + " needs " + spec->value;
        return result;
      }
      value = args[++i];
      // Joining with a space gives Apply the same text as the quoted form --screenshot-at="120
      // shot.png".
      if (count == 2) value += " " + args[++i];
    } else if (!spec->value && inlineValue) {
      result.error = name + " takes no value";
      return result;
    }
    if (std::string error = Apply(name, value, result.options); !error.empty()) {
      result.error = error;
      return result;
    }
  }
  // At most one of these errors is reported, the first that fits. The runner needs something to
  // play unless it only lists or helps, and an until of 0 or more counts as given.
  const CommandLine& o = result.options;
  if (program == CommandLineProgram::SceneRunner && o.app.scene.empty() && o.replay.empty() && !o.list && !o.help)
    result.error = "--scene is required (or --replay)";
  else if (!o.replay.empty() && !o.app.scene.empty())
    result.error = "--replay plays the replay's own scene; leave out --scene";
  else if (o.replay.empty() && (o.verify || !o.screenshotsAt.empty() || o.until >= 0))
    result.error = "--verify, --screenshot-at and --until go with --replay";
  return result;
}

// Starts at 1 to leave out the program's own name, which the parser would refuse as an unexpected
// argument.
std::vector<std::string> ArgumentsOf(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return args;
}

std::string UsageText(CommandLineProgram program, const std::string& programName) {
  unsigned mask = MaskOf(program);
  std::string text = "usage: " + programName +
                     (program == CommandLineProgram::SceneRunner ? " --scene NAME | --replay FILE" : "") + " [options]\n";
  for (const OptionSpec& s : kOptions) {
    if (!(s.programs & mask)) continue;
    std::string left = std::string(s.name) + (s.value ? std::string(" ") + s.value : "");
    char line[160];
    // Names shorter than 22 characters are padded to align the help texts; longer ones push theirs
    // to the right. A line is cut at 159 characters and would lose its line break, so help texts
    // must stay short.
    std::snprintf(line, sizeof line, "  %-22s %s\n", left.c_str(), s.help);
    text += line;
  }
  return text;
}

}  // namespace engine
