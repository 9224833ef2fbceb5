// Looks into and writes the game's saved files, the same way the game does.
//
//   save-tool dump FILE
//   save-tool write-save FILE [--completed K1,K2,...] [--record KEY=N ...] [--last KEY]
//   save-tool write-settings FILE --music 0|1 --effects 0|1 --vibration 0|1 --ads 0|1
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/saved_file.h"
#include "game/Models/GameData.h"
#include "game/Models/GameDataJson.h"
#include "game/Models/GameDataSettings.h"

namespace {

// Returns exit code 2 for a malformed command line, so main can return the call itself; bad
// options found inside a write command go through Error and give 1.
int Usage() {
  std::fprintf(stderr,
               "usage: save-tool dump FILE\n"
               "       save-tool write-save FILE [--completed K1,K2,...] [--record KEY=N ...] "
               "[--last KEY]\n"
               "       save-tool write-settings FILE --music 0|1 --effects 0|1 --vibration 0|1 "
               "--ads 0|1\n");
  return 2;
}

int Error(const std::string& text) {
  std::fprintf(stderr, "save-tool: %s\n", text.c_str());
  return 1;
}

// The end test refuses trailing text, so "12x" fails although from_chars reads 12 from it. An
// empty text, a leading plus or a number such as 2147483648 gives nullopt too.
std::optional<std::int32_t> ParseInt(std::string_view s) {
  std::int32_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

int Dump(const std::string& file) {
  auto read = engine::ReadSavedFile(file);
  using Status = engine::SavedFileRead::Status;
  if (read.status == Status::Missing) return Error(file + ": no such file");
  if (read.status != Status::Ok) return Error(file + ": " + read.error);
  std::string error;
  auto json = game::SavedFileToJson(read.bytes, &error);
  if (!json) return Error(file + ": cannot decode: " + error);
  std::printf("%s\n", json->c_str());
  return 0;
}

// Starts from a default GameData, not from what the file holds, so options left out keep their
// defaults. The write comes after the whole loop: a bad option returns first and leaves the file
// as it was.
int WriteSave(const std::string& file, const std::vector<std::string>& args) {
  game::GameData data;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& opt = args[i];
    if (i + 1 >= args.size()) return Error("missing value after " + opt);
    const std::string& value = args[++i];
    if (opt == "--completed") {
      std::size_t start = 0;
      // "A,B" adds A with start 0 and comma 1, then B with start 2 and comma 3; start becomes 4,
      // past the size of 3, and the loop ends. The test for an empty value keeps "" from adding an
      // empty key.
      while (start <= value.size() && !value.empty()) {
        std::size_t comma = value.find(',', start);
        if (comma == std::string::npos) comma = value.size();
        data.CompletedWorlds.Add(value.substr(start, comma - start));
        start = comma + 1;
      }
    } else if (opt == "--record") {
      // Splits at the last equals sign, so a key may contain one: "a=b=5" sets the key "a=b" to 5.
      std::size_t eq = value.rfind('=');
      auto n = eq == std::string::npos ? std::nullopt : ParseInt(std::string_view(value).substr(eq + 1));
      if (!n) return Error("--record wants KEY=N with N a 32-bit integer, not '" + value + "'");
      // Records stays unset unless at least one --record is given.
      if (!data.Records) data.Records.emplace();
      data.Records->Set(value.substr(0, eq), *n);
    } else if (opt == "--last") {
      data.LastSuccessfulWorld = value;
    } else {
      return Error("unknown option " + opt);
    }
  }
  return engine::WriteSavedFile(file, game::EncodeGameData(data)) ? 0 : Error("could not write " + file);
}

int WriteSettings(const std::string& file, const std::vector<std::string>& args) {
  const char* names[] = {"--music", "--effects", "--vibration", "--ads"};
  // An optional tells a flag that was not given from one given as 0.
  std::optional<bool> flags[4];
  for (std::size_t i = 0; i < args.size(); ++i) {
    int which = -1;
    for (int k = 0; k < 4; ++k)
      if (args[i] == names[k]) which = k;
    if (which < 0) return Error("unknown option " + args[i]);
    if (i + 1 >= args.size() || (args[i + 1] != "0" && args[i + 1] != "1"))
      return Error(args[i] + " wants 0 or 1");
    flags[which] = args[++i] == "1";
  }
  for (int k = 0; k < 4; ++k)
    if (!flags[k]) return Error(std::string("missing ") + names[k]);
  // Passed by position, so the order of names decides which setting each flag reaches.
  game::GameDataSettings settings(*flags[0], *flags[1], *flags[2], *flags[3]);
  return engine::WriteSavedFile(file, game::EncodeGameDataSettings(settings))
             ? 0
             : Error("could not write " + file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string command = argv[1], file = argv[2];
  // The argc test above keeps argv + 3 within the arguments; with just a command and a file, rest
  // is empty.
  std::vector<std::string> rest(argv + 3, argv + argc);
  if (command == "dump") return rest.empty() ? Dump(file) : Usage();
  if (command == "write-save") return WriteSave(file, rest);
  if (command == "write-settings") return WriteSettings(file, rest);
  return Usage();
}
