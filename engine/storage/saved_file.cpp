/*
 * Reads, replaces and sets aside files through POSIX calls, reporting failures as a status, false
 * or nullopt. A read collects chunks up to the caller's limit. A write fills a temporary sibling
 * and renames it over the target, so the final name holds the old or the new content, not a mix.
 * KeepAside moves an undecodable file away, so a later save doesn't overwrite it.
 */
#include "engine/storage/saved_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

SavedFileRead ReadSavedFile(const std::filesystem::path& path, std::size_t maxBytes) {
  SavedFileRead result;
  Fd file;
  file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file.fd < 0) {
    // A missing file is not treated as an error: the result goes back as constructed.
    if (errno == ENOENT) return result;
    result.status = SavedFileRead::Status::Error;
    result.error = ErrnoText();
    return result;
  }
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) {
    result.status = SavedFileRead::Status::Error;
    result.error = ErrnoText();
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.status = SavedFileRead::Status::Error;
    result.error = "not a regular file";
    return result;
  }
  // Read in chunks up to the limit rather than trusting st_size.
  std::uint8_t chunk[4096];
  for (;;) {
    ssize_t n = ::read(file.fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.status = SavedFileRead::Status::Error;
      result.error = ErrnoText();
      result.bytes.clear();
      return result;
    }
    if (n == 0) break;
    // Checked before the insert, so bytes never grows past maxBytes and a file of exactly that
    // size passes. With a limit of 5000, a full chunk and then 904 bytes fit; 905 gives TooLarge.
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
  std::filesystem::path temp = path;
  // Stays in the target's folder, because rename can't cross file systems.
  temp += ".tmp";
  auto fail = [&](const std::string& step) {
    // The message is built before unlink, which could change errno.
    LogError("could not save " + path.string() + ": " + step + ": " + ErrnoText());
    ::unlink(temp.c_str());
    return false;
  };
  {
    Fd file;
    file.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file.fd < 0) return fail("create " + temp.filename().string());
    std::size_t done = 0;
    while (done < bytes.size()) {
      // write may take fewer bytes than asked, so the rest is offered again from done.
      ssize_t n = ::write(file.fd, bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        return fail("write");
      }
      done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(file.fd) != 0) return fail("fsync");
    int fd = file.fd;
    // Disarms the destructor, so the descriptor is closed only once and the result of close can be
    // checked.
    file.fd = -1;
    if (::close(fd) != 0) return fail("close");
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
  // Make the rename itself durable; failing here leaves a complete file either way.
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  Fd dir;
  dir.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir.fd >= 0) ::fsync(dir.fd);
  return true;
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::string_view reason) {
  std::filesystem::path target;
  std::error_code ec;
  // Tries .corrupt, then .corrupt.1 up to .corrupt.99, stopping at the first free name.
  for (int n = 0; n < 100; ++n) {
    target = path;
    target += n == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
    if (!std::filesystem::exists(target, ec)) break;
  }
  // After 99 kept copies the last one is replaced; the newest damage is the one to look at.
  if (::rename(path.c_str(), target.c_str()) != 0) {
    LogError(path.string() + " cannot be decoded (" + std::string(reason) +
             ") and could not be kept aside: " + ErrnoText() + "; using defaults");
    return std::nullopt;
  }
  LogError(path.string() + " cannot be decoded (" + std::string(reason) + "); kept as " +
           target.filename().string() + ", using defaults");
  return target;
}

}  // namespace engine
