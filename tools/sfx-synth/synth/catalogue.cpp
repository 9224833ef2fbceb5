/*
 * Turns clip names into finished audio and writes the results to a folder with a manifest. One
 * constant table decides which names exist, their kind and their order; rendering looks a name up
 * there, synthesises it, then normalises it as a mono effect or an interleaved stereo loop. Batch
 * rendering spreads the table over threads that share an atomic counter, yet returns clips in
 * table order. Writing is a separate step on the calling thread.
 */
#include "synth/catalogue.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "synth/effects.h"
#include "synth/songs.h"
#include "synth/wav.h"

namespace sfx {
namespace {

// A new entry also needs a branch in effectSamples or song, or renderClip throws for it. Music
// stays at the end, because order() in renderAll counts on that to start the slow clips first.
constexpr ClipEntry kClips[] = {
    {"Click1", ClipKind::Effect},     {"Click2", ClipKind::Effect},     {"Hit", ClipKind::Effect},
    {"Explosion", ClipKind::Effect},  {"Jump", ClipKind::Effect},       {"Throw", ClipKind::Effect},
    {"Throw2", ClipKind::Effect},     {"Coin", ClipKind::Effect},       {"Coin2", ClipKind::Effect},
    {"ObjectHit1", ClipKind::Effect}, {"ObjectHit3", ClipKind::Effect}, {"Victory", ClipKind::Effect},
    {"Defeat", ClipKind::Effect},     {"TractorBeam", ClipKind::Effect}, {"Flap", ClipKind::Effect}, {"PlaneEngine", ClipKind::Effect}, {"CarEngine", ClipKind::Effect}, {"MusicIntro", ClipKind::Music},  {"MusicGame1", ClipKind::Music},
    {"MusicGame2", ClipKind::Music},  {"MusicGame3", ClipKind::Music},  {"MusicEnding", ClipKind::Music},
};

std::vector<float> effectSamples(std::string_view name) {
  using namespace effects;
  if (name == "Click1") return click1();
  if (name == "Click2") return click2();
  if (name == "Hit") return hit();
  if (name == "Explosion") return explosion();
  if (name == "Jump") return jump();
  if (name == "Throw") return throw1();
  if (name == "Throw2") return throw2();
  if (name == "Coin") return coin();
  if (name == "Coin2") return coin2();
  if (name == "ObjectHit1") return objectHit1();
  if (name == "ObjectHit3") return objectHit3();
  if (name == "Victory") return victory();
  if (name == "Defeat") return defeat();
  if (name == "TractorBeam") return tractorBeam();
  if (name == "Flap") return flap();
  if (name == "PlaneEngine") return planeEngine();
  if (name == "CarEngine") return carEngine();
  throw std::invalid_argument("unknown effect: " + std::string(name));
}

music::Song song(std::string_view name) {
  if (name == "MusicIntro") return music::menuTheme();
  if (name == "MusicGame1") return music::bouncyRun();
  if (name == "MusicGame2") return music::sneakyPuzzle();
  if (name == "MusicGame3") return music::rocketDash();
  if (name == "MusicEnding") return music::homecoming();
  throw std::invalid_argument("unknown music: " + std::string(name));
}

// The peak is measured after the DC filter and the fades, since they can change it. With
// kEffectPeakDb at -1 the target is about 0.891, so a peak of 0.5 is scaled by about 1.78. Silence
// is refused because the division needs a peak above zero.
Clip finishEffect(std::string_view name, std::vector<float> s) {
  dcBlock(s);
  fadeIn(s, 0.0003);
  fadeOut(s, 0.004);
  float peak = peakOf(s);
  if (peak <= 0.0f) throw std::logic_error("silent effect: " + std::string(name));
  scale(s, dbToGain(kEffectPeakDb) / peak);
  return {std::string(name), ClipKind::Effect, 1, std::move(s)};
}

// Music is never faded: it has to loop. Only the level changes, uniformly.
Clip finishMusic(std::string_view name, const Stereo& st) {
  // One gain taken from the louder channel keeps the stereo balance: at -3 dB, peaks of 0.5 and
  // 0.25 become about 0.708 and 0.354.
  float peak = std::max(peakOf(st.l), peakOf(st.r));
  if (peak <= 0.0f) throw std::logic_error("silent music: " + std::string(name));
  double gain = dbToGain(kMusicPeakDb) / peak;
  Clip c{std::string(name), ClipKind::Music, 2, std::vector<float>(2 * st.size())};
  for (std::size_t i = 0; i < st.size(); ++i) {
    c.samples[2 * i] = static_cast<float>(st.l[i] * gain);
    c.samples[2 * i + 1] = static_cast<float>(st.r[i] * gain);
  }
  return c;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  // Write beside the target and rename, so an interrupted run never leaves half a file.
  std::filesystem::path tmp = path;
  // Extends the file name, giving for instance Coin.wav.tmp in the same folder.
  tmp += ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("cannot open " + tmp.string() + " for writing");
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f) throw std::runtime_error("cannot write " + tmp.string());
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) throw std::runtime_error("cannot rename " + tmp.string() + ": " + ec.message());
}

} // namespace

std::span<const ClipEntry> clipList() { return kClips; }

Clip renderClip(std::string_view name) {
  for (const ClipEntry& entry : kClips) {
    if (entry.name != name) continue;
    if (entry.kind == ClipKind::Effect) return finishEffect(name, effectSamples(name));
    return finishMusic(name, music::renderLoop(song(name)));
  }
  throw std::invalid_argument("unknown clip: " + std::string(name));
}

std::vector<Clip> renderAll(unsigned threads) {
  const std::size_t count = std::size(kClips);
  // hardware_concurrency() may return 0, hence the minimum of one thread.
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  threads = std::min<unsigned>(threads, static_cast<unsigned>(count));
  std::vector<Clip> clips(count);
  // An exception leaving a thread function would end the program, so each is kept in its clip's
  // slot until the threads have joined.
  std::vector<std::exception_ptr> errors(count);
  // Music first (it is the slow part); every clip is independent, so the result
  // does not depend on how the work is shared out.
  std::atomic<std::size_t> next{0};
  std::size_t music = 0;
  for (const ClipEntry& entry : kClips) music += entry.kind == ClipKind::Music ? 1 : 0;
  // With 22 clips, 5 of them music, k = 0 gives (0 + 22 - 5) % 22 = 17, the first music entry, and
  // k = 5 wraps to 0.
  auto order = [&](std::size_t k) { return (k + count - music) % count; };
  auto work = [&] {
    // fetch_add hands each k to one thread only, so no two threads write the same slot and no lock
    // is needed.
    for (std::size_t k; (k = next.fetch_add(1)) < count;) {
      std::size_t i = order(k);
      try {
        clips[i] = renderClip(kClips[i].name);
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread works too.
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  // Goes in table order, so with several failures the same one is thrown whichever thread finished
  // first.
  for (const auto& e : errors)
    if (e) std::rethrow_exception(e);
  return clips;
}

std::string manifest(std::span<const Clip> clips) {
  std::string out = "# file\tseconds\tchannels\tkind\n";
  char line[128];
  for (const Clip& c : clips) {
    // A mono clip of 26460 samples is listed as 26460 / 44100 = 0.600 s.
    std::snprintf(line, sizeof line, "%s.wav\t%.3f\t%d\t%s\n", c.name.c_str(), c.seconds(), c.channels,
                  c.kind == ClipKind::Music ? "music" : "effect");
    out += line;
  }
  return out;
}

void writeAll(const std::filesystem::path& dir, std::span<const Clip> clips) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw std::runtime_error("cannot create " + dir.string() + ": " + ec.message());
  for (const Clip& c : clips) {
    std::vector<std::uint8_t> wav = encodeWav(c);
    writeFile(dir / (c.name + ".wav"),
              std::string_view(reinterpret_cast<const char*>(wav.data()), wav.size()));
  }
  // Comes last, so a failed clip write leaves an earlier sounds.txt as it was.
  writeFile(dir / "sounds.txt", manifest(clips));
}

} // namespace sfx
