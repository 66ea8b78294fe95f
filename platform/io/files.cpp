/*
 * Reads whole files, replaces files so that a reader finds either the old content or the new, and
 * manages a data folder with a lock on it. DataFiles turns a plain name into a path through
 * pathOf, then uses readFile and writeFileAtomic; its line methods sit on top of the byte methods.
 * lockDataDir must hold the lock before it sweeps leftovers, since the temporary files of a
 * running process have the same kind of name.
 */
#include "platform/io/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "platform/core/log.h"

namespace eng {
namespace {

// write may take fewer bytes than asked, so the loop moves on by what was taken and goes again. On
// false, errno tells why, and part of the bytes may already be in the file.
bool writeAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= size_t(n);
  }
  return true;
}

std::string parentDir(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A new temporary file next to path, made here and now: never an existing file or a link planted under
// a name that could be guessed, and never the one another writer of the same path is filling.
int createTemp(const std::string& path, std::string& tmp) {
  // Differs for each call in this process, threads included, so two writers of one path get
  // different names even if their random parts match.
  static std::atomic<unsigned> counter{0};
  std::random_device seed;
  int err = EEXIST;
  // Only a name already taken is worth another try; any other error, such as a missing folder,
  // ends the loop at once.
  for (int attempt = 0; attempt < 16 && err == EEXIST; ++attempt) {
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%ld.%u.%08x.tmp", long(::getpid()), counter.fetch_add(1), unsigned(seed()));
    tmp = path + suffix;
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    err = errno;
  }
  errno = err;
  return -1;
}

// Whether a name ends as createTemp's names do: ".<pid>.<count>.<8 hex digits>.tmp".
bool isOurTemp(const std::string& name) {
  const std::string ext = ".tmp";
  if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) return false;
  size_t end = name.size() - ext.size();
  // Peels one field off the right end and moves end to its dot; exact 0 accepts any length above
  // zero. For "save.dat.812.3.00ff12ab.tmp" the calls take 00ff12ab, 3 and 812 and leave
  // "save.dat"; a name with nothing left over does not match.
  auto field = [&](auto isDigit, size_t exact) {
    size_t dot = name.rfind('.', end - 1);
    if (dot == std::string::npos || dot + 1 >= end || (exact && end - dot - 1 != exact)) return false;
    for (size_t i = dot + 1; i < end; ++i)
      if (!isDigit(static_cast<unsigned char>(name[i]))) return false;
    end = dot;
    return end > 0;
  };
  return field(::isxdigit, 8) && field(::isdigit, 0) && field(::isdigit, 0);
}

}  // namespace

bool writeFileAtomic(const std::string& path, std::string_view bytes) {
  std::string tmp;
  int fd = createTemp(path, tmp);
  if (fd < 0) {
    logError("cannot write '%s': no temporary file beside it: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  // The data must be on disk before the rename, or a power cut could leave the target name on an
  // incomplete file.
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // Kept now because close may change errno.
  int err = errno;
  ::close(fd);
  if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
    if (ok) err = errno;
    logError("cannot write '%s': %s", path.c_str(), std::strerror(err));
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename itself must reach the disk for the new file to survive a power cut.
  int dfd = ::open(parentDir(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

std::optional<std::string> readFile(const std::string& path) { return readFile(path, SIZE_MAX, nullptr); }

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes, bool* tooLarge) {
  if (tooLarge) *tooLarge = false;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string out;
  char buf[65536];
  size_t n;
  bool over = false;
  // Counted while reading, not from the size on disk, which a growing file or a pipe would not tell.
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    // out.size() never exceeds maxBytes, so the subtraction cannot wrap. With a cap of 100000, a
    // first read of 65536 leaves 34464, and a longer second read is over.
    if (n > maxBytes - out.size()) {
      over = true;
      break;
    }
    out.append(buf, n);
  }
  bool err = std::ferror(f);
  std::fclose(f);
  if (over && tooLarge) *tooLarge = true;
  if (err || over) return std::nullopt;
  return out;
}

bool lockDataDir(const std::string& dir, std::string& error) {
  // Keeps the locked descriptor open after the function returns, since closing it would give the
  // lock up.
  static int held = -1;
  std::string path = dir + "/" + kLockFile;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    // A folder we cannot even lock will not take saves either; the game still runs.
    logError("data folder '%s': cannot make the lock file: %s", dir.c_str(), std::strerror(errno));
    return true;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int e = errno;
    ::close(fd);
    if (e == EWOULDBLOCK) {
      error = "another copy of the game is running on the data folder '" + dir +
              "'; close it first (two copies would overwrite each other's saves)";
      return false;
    }
    logError("data folder '%s': cannot lock it: %s", dir.c_str(), std::strerror(e));
    return true;
  }
  // Held until the process ends; the lock goes with the process, even when it is killed.
  if (held >= 0) ::close(held);
  held = fd;
  // With the folder ours, any temporary file of a write is one a killed run left behind.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    std::string name = e.path().filename().string();
    if (isOurTemp(name) && ::unlink(e.path().c_str()) == 0)
      logInfo("data folder: removed the leftover %s", name.c_str());
  }
  return true;
}

DataFiles::DataFiles(std::string dir) : dir_(std::move(dir)) {
  while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
}

bool DataFiles::validName(std::string_view name) {
  // Two dots are refused anywhere in the name, so "a..b" fails as well.
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

std::optional<std::string> DataFiles::pathOf(std::string_view name) const {
  if (!validName(name)) {
    logError("refused data file name '%.*s'", int(name.size()), name.data());
    return std::nullopt;
  }
  return dir_ + "/" + std::string(name);
}

// A folder or device of that name counts as absent; a link is followed to what it points at.
bool DataFiles::exists(std::string_view name) const {
  auto p = pathOf(name);
  struct stat st;
  return p && ::stat(p->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DataFiles::remove(std::string_view name) const {
  auto p = pathOf(name);
  return p && ::unlink(p->c_str()) == 0;
}

std::optional<std::string> DataFiles::readBytes(std::string_view name) const {
  auto p = pathOf(name);
  if (!p) return std::nullopt;
  return readFile(*p);
}

bool DataFiles::writeBytes(std::string_view name, std::string_view bytes) const {
  auto p = pathOf(name);
  if (!p) return false;
  std::error_code ec;
  // The result is not checked because a folder that could not be made lets the write below fail,
  // and that logs the reason.
  std::filesystem::create_directories(dir_, ec);
  return writeFileAtomic(*p, bytes);
}

// A file of "a\r\n\nb" gives "a", "" and "b". An empty file gives an empty list, which differs
// from the nothing returned when it cannot be read.
std::optional<std::vector<std::string>> DataFiles::readLines(std::string_view name) const {
  auto bytes = readBytes(name);
  if (!bytes) return std::nullopt;
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes->size()) {
    size_t nl = bytes->find('\n', start);
    size_t end = nl == std::string::npos ? bytes->size() : nl;
    std::string line = bytes->substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

// Lines are not escaped: one that holds a newline reads back as two, and readLines drops a
// carriage return at its end.
bool DataFiles::writeLines(std::string_view name, const std::vector<std::string>& lines) const {
  std::string out;
  for (auto& l : lines) {
    out += l;
    out += '\n';
  }
  return writeBytes(name, out);
}

namespace {
std::string g_dataDir = ".";
DataFiles g_files(".");
bool g_chosen = false;
}  // namespace

void setDataDir(const std::string& dir) {
  g_dataDir = dir;
  g_chosen = true;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Assigns into the shared object, so a reference taken from dataFiles earlier stays valid and
  // uses the new folder from here on.
  g_files = DataFiles(dir);
}

const std::string& dataDir() { return g_dataDir; }
bool dataDirChosen() { return g_chosen; }
DataFiles& dataFiles() { return g_files; }

}  // namespace eng
