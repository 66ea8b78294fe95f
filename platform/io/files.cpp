#include "platform/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/log.h"

namespace eng {
namespace {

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

}  // namespace

bool writeFileAtomic(const std::string& path, std::string_view bytes) {
  std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    logError("cannot write '%s': %s", tmp.c_str(), std::strerror(errno));
    return false;
  }
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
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

std::optional<std::string> readFile(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string out;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  bool err = std::ferror(f);
  std::fclose(f);
  if (err) return std::nullopt;
  return out;
}

DataFiles::DataFiles(std::string dir) : dir_(std::move(dir)) {
  while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
}

bool DataFiles::validName(std::string_view name) {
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
  std::filesystem::create_directories(dir_, ec);
  return writeFileAtomic(*p, bytes);
}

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
  g_files = DataFiles(dir);
}

const std::string& dataDir() { return g_dataDir; }
bool dataDirChosen() { return g_chosen; }
DataFiles& dataFiles() { return g_files; }

}  // namespace eng
