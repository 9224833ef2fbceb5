/*
 * Reads, replaces and sets aside small files through POSIX calls. A read checks the path, opens
 * it, checks the open descriptor again and collects chunks up to a limit. A write fills a uniquely
 * named sibling, flushes it and renames it over the target; only then do NoteSavedFileWritten and
 * the installed hook run. The sweep for leftovers parses the names the writer builds, so both must
 * change together.
 */
#include "engine/storage/saved_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "engine/core/log.h"
#include "engine/replay/saved_digest.h"

namespace engine {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Owns one descriptor and closes it on every return path; -1 means none. Don't copy it, or both
// copies would close the same number.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

SavedFileRead Failed(std::string error) {
  SavedFileRead result;
  result.status = SavedFileRead::Status::Error;
  result.error = std::move(error);
  return result;
}

SavedFileRead NotRegular(mode_t mode) {
  return Failed("it is " + KindOf(mode) + ", not a regular file");
}

constexpr std::string_view kTempInfix = ".tmp.";

std::string RandomSuffix() {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  // The generator is static, so a retry within one process draws a new suffix instead of repeating
  // the last.
  static std::mt19937_64 draw{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
  std::string s(8, 'a');
  for (char& c : s) c = kChars[draw() % (sizeof kChars - 1)];
  return s;
}

// The pid in "<name>.tmp.<pid>.<suffix>", or 0 when `entry` is no temporary of `name`.
pid_t TemporaryOwner(std::string_view entry, std::string_view name) {
  if (entry.size() <= name.size() + kTempInfix.size() || !entry.starts_with(name) ||
      entry.substr(name.size(), kTempInfix.size()) != kTempInfix)
    return 0;
  std::string_view rest = entry.substr(name.size() + kTempInfix.size());
  std::size_t dot = rest.find('.');
  // At most nine digits are accepted, so the pid cannot overflow a 32-bit int. For
  // "save.tmp.123.ab12" and the name "save", rest is "123.ab12", dot is 3 and the result is 123.
  if (dot == 0 || dot == std::string_view::npos || dot > 9 || dot + 1 == rest.size()) return 0;
  pid_t pid = 0;
  for (char c : rest.substr(0, dot)) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  // A second dot is refused here too, so longer names that merely start the same way are not
  // matched.
  for (char c : rest.substr(dot + 1))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return 0;
  return pid;
}

// Signal 0 delivers nothing and only tests for existence. EPERM means the process exists under
// another user, so only ESRCH counts as gone.
bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

std::function<void(const std::filesystem::path&)>& WrittenHook() {
  static std::function<void(const std::filesystem::path&)> hook;
  return hook;
}

}  // namespace

void SetSavedFileWrittenHook(std::function<void(const std::filesystem::path&)> hook) {
  WrittenHook() = std::move(hook);
}

SavedFileRead ReadSavedFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // Look before opening: opening a FIFO for reading waits for a writer, and opening a device
  // may do something.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return {};
    return Failed(ErrnoText());
  }
  if (!S_ISREG(st.st_mode)) return NotRegular(st.st_mode);

  Fd file;
  // Non-blocking in case it was swapped for a FIFO since; checked again below.
  file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file.fd < 0) {
    if (errno == ENOENT) return {};
    return Failed(ErrnoText());
  }
  // This examines the file actually opened, since the path may have come to name another one after
  // the first check.
  if (::fstat(file.fd, &st) != 0) return Failed(ErrnoText());
  if (!S_ISREG(st.st_mode)) return NotRegular(st.st_mode);
  ::fcntl(file.fd, F_SETFL, ::fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);

  // Read in chunks up to the limit rather than trusting st_size.
  SavedFileRead result;
  std::uint8_t chunk[4096];
  for (;;) {
    ssize_t n = ::read(file.fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Failed(ErrnoText());
    }
    if (n == 0) break;
    // Checked before appending, so the buffer never exceeds the limit. A file of exactly maxBytes
    // passes; one more byte gives TooLarge with no bytes.
    if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      result.status = SavedFileRead::Status::TooLarge;
      result.error = "larger than " + std::to_string(maxBytes) + " bytes";
      result.bytes.clear();
      return result;
    }
    result.bytes.insert(result.bytes.end(), chunk, chunk + n);
  }
  result.status = SavedFileRead::Status::Ok;
  return result;
}

bool WriteSavedFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::filesystem::path temp;
  Fd file;
  for (int attempt = 0; attempt < 8 && file.fd < 0; ++attempt) {
    temp = path;
    temp += std::string(kTempInfix) + std::to_string(::getpid()) + "." + RandomSuffix();
    file.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // O_EXCL makes open fail on an existing name, and only that failure earns another suffix, up
    // to eight tries. Other errors would just repeat.
    if (file.fd < 0 && errno != EEXIST) break;
  }
  if (file.fd < 0) {
    LogError("could not save " + path.string() + ": create " + temp.filename().string() + ": " +
             ErrnoText());
    return false;
  }
  // Logs before unlinking, because unlink may overwrite the errno being reported.
  auto fail = [&](const std::string& step) {
    LogError("could not save " + path.string() + ": " + step + ": " + ErrnoText());
    ::unlink(temp.c_str());
    return false;
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(file.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("write");
    }
    // A write may accept only part of the data, so the loop resumes after the bytes already taken.
    // Empty input skips it and saves an empty file.
    done += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename, or a power loss could leave the new name on
  // incomplete content.
  if (::fsync(file.fd) != 0) return fail("fsync");
  int fd = file.fd;
  // Ownership is dropped before closing, so the destructor does not close the number again, even
  // when close reports an error.
  file.fd = -1;
  if (::close(fd) != 0) return fail("close");
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
  // Make the rename itself durable; failing here leaves a complete file either way.
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  Fd dir;
  dir.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir.fd >= 0) ::fsync(dir.fd);
  NoteSavedFileWritten(path, bytes);
  if (auto& hook = WrittenHook()) hook(path);
  return true;
}

int RemoveStaleTemporaries(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  const std::string name = path.filename().string();
  const std::string legacy = name + ".tmp";
  const auto now = std::chrono::system_clock::now();
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    pid_t owner = TemporaryOwner(entry, name);
    // The legacy name carries no pid, so its owner stays 0 and only its age can condemn it.
    if (owner == 0 && entry != legacy) continue;
    struct stat st {};
    // lstat does not follow links, so a symlink with a matching name is skipped.
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    auto modified = std::chrono::system_clock::from_time_t(st.st_mtime);
    bool old = now - modified > kStaleTemporaryAge;
    bool ownerGone = owner != 0 && ProcessIsGone(owner);
    // Either reason is enough. Age covers a pid since reused by an unrelated process, which would
    // otherwise keep the leftover forever.
    if (!old && !ownerGone) continue;
    if (::unlink(it->path().c_str()) != 0) {
      LogWarning("could not remove " + it->path().string() + ", left by an unfinished save: " +
                 ErrnoText());
      continue;
    }
    Log("removed " + it->path().string() + ", left by an unfinished save");
    ++removed;
  }
  return removed;
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::string_view problem) {
  std::filesystem::path target;
  std::error_code ec;
  for (int n = 0; n < 100; ++n) {
    target = path;
    target += n == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
    // symlink_status makes a dangling link count as taken. The names tried are ".corrupt", then
    // ".corrupt.1" up to ".corrupt.99".
    if (!std::filesystem::exists(std::filesystem::symlink_status(target, ec))) break;
  }
  // After 99 kept copies the last one is replaced; the newest damage is the one to look at.
  if (::rename(path.c_str(), target.c_str()) != 0) {
    LogError(path.string() + " " + std::string(problem) + " and could not be kept aside: " +
             ErrnoText() + "; using defaults");
    return std::nullopt;
  }
  NoteSavedFileGone(path);
  LogError(path.string() + " " + std::string(problem) + "; kept as " +
           target.filename().string() + ", using defaults");
  return target;
}

}  // namespace engine
