// A fresh folder under the temporary folder, removed with the object.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace kvtest {

class TempDir {
public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kv-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of tmpl in place and creates the folder; if that fails, path_
    // stays empty and the destructor removes nothing.
    path_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload reports failures in ec rather than throwing from the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }
  // Joins with "/" only; when path_ is empty the result is "/name".
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
  std::string path_;
};

}  // namespace kvtest
