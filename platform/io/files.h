#pragma once
// Files in the app's data folder. Names are plain file names: a name with a path separator,
// "..", a NUL or nothing at all is refused. Every write replaces the file atomically.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Writes bytes to path through a temporary file, flushed and renamed over the target.
bool writeFileAtomic(const std::string& path, std::string_view bytes);
std::optional<std::string> readFile(const std::string& path);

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
