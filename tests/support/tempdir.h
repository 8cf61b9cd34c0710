// A fresh temporary directory per test, for the fixture files the tests
// write, removed with everything in it when the test ends.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

class TempDir {
 public:
  TempDir() {
    std::string base = std::filesystem::temp_directory_path() / "quarne-test-XXXXXX";
    char buf[4096];
    std::snprintf(buf, sizeof buf, "%s", base.c_str());
    if (::mkdtemp(buf) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = buf;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string name(const std::string& file) const { return path_ + "/" + file; }

  // Writes the bytes to a file in the directory; its full name.
  std::string write(const std::string& file, const std::string& bytes) const {
    std::string full = name(file);
    std::FILE* f = std::fopen(full.c_str(), "wb");
    EXPECT_NE(f, nullptr) << full;
    if (f != nullptr) {
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
    return full;
  }

  std::string read(const std::string& file) const {
    std::string out;
    std::FILE* f = std::fopen(name(file).c_str(), "rb");
    if (f == nullptr) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
    return out;
  }

 private:
  std::string path_;
};

// Makes the temporary directory the working directory for the test's life.
class InTempDir : public TempDir {
 public:
  InTempDir() {
    char buf[4096];
    if (::getcwd(buf, sizeof buf) != nullptr) old_ = buf;
    EXPECT_EQ(::chdir(path().c_str()), 0);
  }
  ~InTempDir() {
    if (!old_.empty()) (void)::chdir(old_.c_str());
  }

 private:
  std::string old_;
};
