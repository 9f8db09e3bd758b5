#pragma once
// A fresh temporary folder for each file test, removed afterwards even when a
// test took away its write permission, and whole-file reading and writing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vokin::testy {

class DocasnaSlozka : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string vzor = (std::filesystem::temp_directory_path() / "vokin-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(vzor.data()), nullptr);
    slozka_ = vzor;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::permissions(slozka_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ec);
    std::filesystem::remove_all(slozka_, ec);
  }

  static std::string Obsah(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  static void Zapis(const std::filesystem::path& p, const std::string& obsah) {
    std::ofstream(p, std::ios::binary) << obsah;
  }

  std::filesystem::path slozka_;
};

}  // namespace vokin::testy
