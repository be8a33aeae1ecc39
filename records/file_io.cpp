#include "records/file_io.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& p) { return "「" + p.string() + "」"; }

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

// A name no other writer of the same folder uses at the same time: the process id tells
// programs apart, the counter tells calls of this program apart.
fs::path TemporaryBeside(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                     "-" + std::to_string(counter++);
  return target.parent_path() / name;
}

class TemporaryFile {
 public:
  explicit TemporaryFile(fs::path p) : path_(std::move(p)) {}
  ~TemporaryFile() {
    if (!kept_) {
      std::error_code ignored;
      fs::remove(path_, ignored);
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const fs::path& path() const { return path_; }
  void Keep() { kept_ = true; }

 private:
  fs::path path_;
  bool kept_ = false;
};

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::path(path), ec);
}

std::string ReadFileBytes(const std::string& path) {
  fs::path p(path);
  std::error_code ec;
  fs::file_status st = fs::status(p, ec);
  if (!fs::exists(st)) Fail("ファイル" + Quoted(p) + "がありません。");
  if (fs::is_directory(st)) Fail(Quoted(p) + "はフォルダです。ファイルではありません。");
  std::ifstream in(p, std::ios::binary);
  if (!in) Fail("ファイル" + Quoted(p) + "を開けません (読み取りが許可されていない可能性があります)。");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) Fail("ファイル" + Quoted(p) + "の読み取り中にエラーが起きました。");
  return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  fs::path target(path);
  fs::path folder = target.parent_path();
  std::error_code ec;
  if (!fs::is_directory(folder.empty() ? fs::path(".") : folder, ec))
    Fail("フォルダ" + Quoted(folder) + "がありません。ファイル" + Quoted(target) +
         "を保存できません。");
  if (fs::is_directory(target, ec))
    Fail(Quoted(target) + "はフォルダです。ファイルとして保存できません。");
  // Renaming would replace a write-protected file anyway; the user protected it on purpose.
  // The owner's write bit counts even for root, who passes every access check.
  if (fs::exists(target, ec) &&
      (::access(target.c_str(), W_OK) != 0 ||
       (fs::status(target, ec).permissions() & fs::perms::owner_write) == fs::perms::none))
    Fail("ファイル" + Quoted(target) + "は書き込みが禁止されているため保存できません。");

  TemporaryFile temp(TemporaryBeside(target));
  {
    std::ofstream out(temp.path(), std::ios::binary | std::ios::trunc);
    if (!out)
      Fail("フォルダ" + Quoted(folder) + "に書き込めません。ファイル" + Quoted(target) +
           "を保存できません。");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out)
      Fail("ファイル" + Quoted(target) +
           "の書き込みに失敗しました (ディスクの空きが足りない可能性があります)。");
    out.close();
    if (!out) Fail("ファイル" + Quoted(target) + "の書き込みを完了できませんでした。");
  }
  // Keep the permissions the user gave the previous file.
  fs::file_status old = fs::status(target, ec);
  if (!ec && fs::exists(old)) fs::permissions(temp.path(), old.permissions(), ec);

  fs::rename(temp.path(), target, ec);
  if (ec)
    Fail("ファイル" + Quoted(target) + "を新しい内容で置き換えられませんでした (" +
         ec.message() + ")。");
  temp.Keep();
}
