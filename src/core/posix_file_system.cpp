// The settings engine's file layer on POSIX systems: the native test and benchmark builds and
// the Linux build of zevo-ini. The Windows build has its own in src/win32.
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "core/file_system.h"

namespace zevo {
namespace {

std::int64_t Nanoseconds(const struct timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a rename in the folder of `path` survive a power cut too.
void SyncFolderOf(const std::string& path) {
  const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

class PosixFileSystem : public FileSystem {
 public:
  FileStamp Stamp(const std::string& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    FileStamp stamp;
    stamp.exists = true;
    stamp.is_folder = S_ISDIR(st.st_mode);
    stamp.size = static_cast<std::uint64_t>(st.st_size);
    stamp.modified = Nanoseconds(st.st_mtim);
    // The inode changes with every atomic replace, so it tells rewrites apart even when the
    // time and size do not.
    stamp.identity = static_cast<std::uint64_t>(st.st_ino);
    return stamp;
  }

  std::optional<std::string> ReadAll(const std::string& path) override {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
      ::close(fd);
      return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        ::close(fd);
        return std::nullopt;
      }
      if (n == 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
  }

  WriteOutcome ReplaceAtomically(const std::string& path, std::string_view bytes) override {
    mode_t mode = 0644;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) return {false, "Is a directory"};
      // Honour a read-only file even for root, as Windows honours its read-only attribute.
      if ((st.st_mode & S_IWUSR) == 0) return {false, std::strerror(EACCES)};
      mode = st.st_mode & 07777;
    }
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return {false, std::strerror(errno)};
    auto fail = [&](int error) {
      ::close(fd);
      ::unlink(temp.c_str());
      return WriteOutcome{false, std::strerror(error)};
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return fail(errno);
      done += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, mode) != 0) return fail(errno);
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
      const int error = errno;
      ::unlink(temp.c_str());
      return {false, std::strerror(error)};
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
      const int error = errno;
      ::unlink(temp.c_str());
      return {false, std::strerror(error)};
    }
    SyncFolderOf(path);
    return {};
  }

  WriteOutcome Rename(const std::string& from, const std::string& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) return {false, std::strerror(errno)};
    SyncFolderOf(to);
    return {};
  }

  bool RecentlyModified(const FileStamp& stamp) override {
    // File times advance with the kernel's clock tick, not every nanosecond: a rewrite in place
    // within the same tick keeps time and size.
    using namespace std::chrono;
    const auto now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return now - stamp.modified < 2'000'000'000;
  }

  std::int64_t RecheckIntervalMicroseconds() const override { return 1000; }
};

}  // namespace

FileSystem& NativeFileSystem() {
  static PosixFileSystem fs;
  return fs;
}

}  // namespace zevo
#endif
