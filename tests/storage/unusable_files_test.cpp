// Saved files that exist but cannot be used: something that is not a regular file (a FIFO
// would block a plain open for ever), or a file the game may not read. The game must start on
// the defaults without waiting, say why, and keep the thing aside so that the next save does
// not destroy the player's progress.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

#include "engine/storage/persistent_data.h"
#include "game/Models/GameDataHelper.h"
#include "game/Models/GameDataSettingsHelper.h"
#include "storage_test_util.h"

namespace {

using game::GameData;
using game::GameDataHelper;
using game::GameDataSettings;
using game::GameDataSettingsHelper;
using storage_test::Bytes;
using storage_test::ReadBytes;
using storage_test::WriteBytes;

namespace fs = std::filesystem;

struct SavedFileKind {
  const char* name;
  std::function<bool()> loadsDefaults;  // loads, and says whether the defaults came back
  std::function<bool()> saves;          // saves something that then reads back
};

const SavedFileKind kFiles[] = {
    {"save.dat", [] { return GameDataHelper::LoadFile() == GameData(); },
     [] {
       return GameDataHelper::SaveFile("5") &&
              GameDataHelper::LoadFile().CompletedWorlds.Contains("5");
     }},
    {"settings.dat", [] { return GameDataSettingsHelper::LoadFile() == GameDataSettings(); },
     [] {
       GameDataSettings quiet(false, false, true, true);
       return GameDataSettingsHelper::SaveFile(quiet) && GameDataSettingsHelper::LoadFile() == quiet;
     }},
};

void MakeSocket(const fs::path& p) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", p.c_str());
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << p;
  close(fd);
}

struct Kind {
  const char* name;
  std::function<void(const fs::path&)> make;
  mode_t type;
};

const Kind kKinds[] = {
    {"FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, S_IFIFO},
    {"directory", [](const fs::path& p) { fs::create_directory(p); }, S_IFDIR},
    {"socket", MakeSocket, S_IFSOCK},
};

// Watches a FIFO while a load runs: should the load wait in open for a writer, this opens the
// other end (which then succeeds), so the test reports the wait instead of hanging.
class FifoWatch {
 public:
  explicit FifoWatch(fs::path fifo)
      : thread_([this, fifo] {
          while (!done_) {
            int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
              blocked_ = true;
              close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}
  bool Stop() {
    done_ = true;
    thread_.join();
    return blocked_;
  }

 private:
  std::atomic<bool> done_{false}, blocked_{false};
  std::thread thread_;
};

TEST(UnusableSavedFiles, SomethingElseThanAFileIsRefusedAtOnceAndKeptAside) {
  for (const SavedFileKind& file : kFiles) {
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(std::string(file.name) + " is a " + kind.name);
      storage_test::TempDir dir;
      engine::SetPersistentDataPath(dir.path());
      const fs::path path = dir / file.name;
      kind.make(path);
      storage_test::LogCapture log;
      FifoWatch watch(path);
      EXPECT_TRUE(file.loadsDefaults());
      EXPECT_FALSE(watch.Stop()) << "the load waited on the FIFO";
      std::string name = file.name;
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, name + " cannot be read (it is a"))
          << "no clear log line";
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept as " + name + ".corrupt"));
      struct stat st {};
      ASSERT_EQ(lstat((dir / (name + ".corrupt")).c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & S_IFMT, kind.type);
      EXPECT_TRUE(file.saves());
    }
  }
}

// Runs `body` in a child process as an unprivileged user (root reads any file whatever its
// permission bits); the child's exit status is returned, or -1 when it could not drop root.
int AsUnprivilegedChild(const std::function<int()>& body) {
  pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) return -2;
  return WEXITSTATUS(status) == 100 ? -1 : WEXITSTATUS(status);
}

TEST(UnusableSavedFiles, AFileThatCannotBeReadIsKeptAsideNotReplacedByTheNextSave) {
  storage_test::TempDir dir;
  fs::permissions(dir.path(), fs::perms::all);
  Bytes progress = game::EncodeGameData(GameData(game::StringList{"-1", "1", "2"}));
  Bytes settings = game::EncodeGameDataSettings(GameDataSettings(false, true, false, true));
  WriteBytes(dir / "save.dat", progress);
  WriteBytes(dir / "settings.dat", settings);
  for (const char* name : {"save.dat", "settings.dat"})
    fs::permissions(dir / name, fs::perms::none);

  // Each check failing in the child sets its own bit of the exit status.
  int failed = AsUnprivilegedChild([&] {
    engine::SetPersistentDataPath(dir.path());
    int bits = 0, bit = 1;
    for (const SavedFileKind& file : kFiles) {
      storage_test::LogCapture log;
      std::string name = file.name;
      if (!file.loadsDefaults()) bits |= bit;
      if (!log.Contains(engine::LogLevel::Error, name + " cannot be read (Permission denied)"))
        bits |= bit << 1;
      if (!log.Contains(engine::LogLevel::Error, "kept as " + name + ".corrupt")) bits |= bit << 2;
      if (!file.saves()) bits |= bit << 3;
      bit <<= 4;
    }
    return bits;
  });
  if (failed == -1) GTEST_SKIP() << "cannot become an unprivileged user here";
  EXPECT_EQ(failed, 0) << "bits 0-3 save.dat, 4-7 settings.dat: defaults, log line, kept aside, "
                          "saved";
  EXPECT_EQ(ReadBytes(dir / "save.dat.corrupt"), progress);
  EXPECT_EQ(ReadBytes(dir / "settings.dat.corrupt"), settings);
}

}  // namespace
