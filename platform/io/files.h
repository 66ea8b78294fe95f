#pragma once
// Files in the app's data folder. Names are plain file names: a name with a path separator,
// "..", a NUL or nothing at all is refused. Every write replaces the file atomically.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Writes bytes to path through a temporary file of its own in the same folder (created new, mode 0600,
// never through a link), flushed and renamed over the target. Concurrent writers of one path never
// mix their bytes: the last rename wins whole.
bool writeFileAtomic(const std::string& path, std::string_view bytes);
std::optional<std::string> readFile(const std::string& path);
// Reads at most maxBytes; a longer file gives nothing and sets *tooLarge (when given).
std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes, bool* tooLarge);

// Locks the data folder for this process (an flock on kLockFile in it, released when the process
// ends) and removes the temporary files that killed writes left there. False with a message when
// another process holds it; a folder that cannot be locked at all is logged and counts as locked, so
// the game still runs.
constexpr const char* kLockFile = ".nailsalon.lock";
bool lockDataDir(const std::string& dir, std::string& error);

class DataFiles {
 public:
  DataFiles() = default;
  explicit DataFiles(std::string dir);

  const std::string& dir() const { return dir_; }
  // Full path for a valid name, or nothing.
  std::optional<std::string> pathOf(std::string_view name) const;
  static bool validName(std::string_view name);

  bool exists(std::string_view name) const;
  bool remove(std::string_view name) const;
  std::optional<std::string> readBytes(std::string_view name) const;
  bool writeBytes(std::string_view name, std::string_view bytes) const;
  std::optional<std::string> readText(std::string_view name) const { return readBytes(name); }
  bool writeText(std::string_view name, std::string_view text) const { return writeBytes(name, text); }
  // Lines without their ending ("\n" or "\r\n"); a final line ending adds no empty line.
  std::optional<std::vector<std::string>> readLines(std::string_view name) const;
  bool writeLines(std::string_view name, const std::vector<std::string>& lines) const;

 private:
  std::string dir_;
};

// The data folder of this run (--data-dir, or the platform's per-user folder) and its files.
void setDataDir(const std::string& dir);
const std::string& dataDir();
// False until setDataDir: the folder is then the working directory, which nothing should fill.
bool dataDirChosen();
DataFiles& dataFiles();

}  // namespace eng
