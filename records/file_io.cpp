#include "records/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "toolkit/translation.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

std::string TooLarge(const fs::path& p) {
  return FillIn(Tr("Files", "ファイル「%1」は大きすぎるため読み込みません (%2 MB まで)。"),
                {p.string(), std::to_string(kMaxReadBytes / (1024 * 1024))});
}

std::string KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return Tr("Files", "名前付きパイプ");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Tr("Files", "デバイス");
  if (S_ISSOCK(mode)) return Tr("Files", "ソケット");
  return Tr("Files", "特殊なファイル");
}

// Reading and saving refuse what is not a plain file in the same words.
std::string NotAFile(const fs::path& p, mode_t mode, const std::string& refusal) {
  return FillIn(Tr("Files", "「%1」は普通のファイルではありません (%2)。%3。"),
                {p.string(), KindOf(mode), refusal});
}

// Closes the descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  bool Valid() const { return fd_ >= 0; }
  int Get() const { return fd_; }
  // Closes now, so that an error of the close itself can be reported.
  int Close() {
    int r = ::close(fd_);
    fd_ = -1;
    return r;
  }

 private:
  int fd_;
};

std::string TemporaryPrefix(const fs::path& target) {
  return "." + target.filename().string() + ".tmp-";
}

// A name no other writer of the same folder uses at the same time: the process id tells
// programs apart, the counter tells calls of this program apart.
fs::path TemporaryBeside(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  return target.parent_path() /
         (TemporaryPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

// True when the temporary may belong to a save running right now in another copy of the
// game: its writer is alive and it is recent (a save takes far less than this).
bool MaybeInProgress(const fs::directory_entry& e, const std::string& suffix) {
  std::size_t used = 0;
  long pid = 0;
  try {
    pid = std::stol(suffix, &used);
  } catch (const std::exception&) {
    return false;
  }
  if (used == 0 || pid <= 0 || pid == ::getpid()) return false;
  bool alive = ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
  std::error_code ec;
  auto age = fs::file_time_type::clock::now() - e.last_write_time(ec);
  return alive && !ec && age < std::chrono::minutes(10);
}

// Removes what an earlier save of `target` left behind when it was cut off.
void RemoveStaleTemporaries(const fs::path& target) {
  const std::string prefix = TemporaryPrefix(target);
  std::error_code ec;
  fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code typeEc;
    if (it->is_directory(typeEc) && !it->is_symlink(typeEc)) continue;
    if (MaybeInProgress(*it, name.substr(prefix.size()))) continue;
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

// The file a save of `path` must replace: the end of its chain of symbolic links, so the
// player's link stays a link. A link to a missing file gives the missing file's path.
fs::path FinalTarget(const fs::path& path) {
  fs::path p = path;
  std::error_code ec;
  for (int hops = 0; fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
    if (hops == 40)
      Fail(FillIn(Tr("Files", "ファイル「%1」のリンクが循環しているため保存できません。"),
                  {path.string()}));
    fs::path next = fs::read_symlink(p, ec);
    if (ec)
      Fail(FillIn(Tr("Files", "ファイル「%1」のリンク先を読めません (%2)。"),
                  {path.string(), ec.message()}));
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return p;
}

// Removes the temporary file on every way out unless it was renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(fs::path p) : path_(std::move(p)) {}
  ~TemporaryFile() {
    if (created_ && !kept_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const fs::path& path() const { return path_; }
  void Created() { created_ = true; }
  void Keep() { kept_ = true; }

 private:
  fs::path path_;
  bool created_ = false;
  bool kept_ = false;
};

// Asks the system to put the folder's entries on disk, so a rename survives a power cut.
// File systems that cannot do this for a folder say so with EINVAL; that is no error.
// Returns 0 or the error number.
int SyncFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.Valid()) return errno;
  if (::fsync(fd.Get()) == 0 || errno == EINVAL || errno == ENOTSUP) return 0;
  return errno;
}

}  // namespace

bool FileExists(const std::string& utf8Path) {
  std::error_code ec;
  return fs::exists(fs::path(utf8Path), ec);
}

std::string WhyNotAFile(const std::string& utf8Path) {
  fs::path p(utf8Path);
  struct stat st{};
  if (::stat(p.c_str(), &st) != 0) return {};
  if (S_ISDIR(st.st_mode))
    return FillIn(Tr("Files", "「%1」はフォルダです。ファイルではありません。"), {p.string()});
  if (!S_ISREG(st.st_mode)) return NotAFile(p, st.st_mode, Tr("Files", "開けません"));
  return {};
}

std::string ReadFileBytes(const std::string& utf8Path) {
  fs::path p(utf8Path);
  // Asked before opening as well: a socket cannot be opened at all, and would be told as
  // a file not allowed to be read.
  if (std::string why = WhyNotAFile(utf8Path); !why.empty()) Fail(why);
  // O_NONBLOCK: opening a named pipe must not wait for a writer. What the path names is
  // then asked of the opened descriptor, so nothing can be swapped in between.
  FileDescriptor fd(::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.Valid()) {
    if (errno == ENOENT || errno == ENOTDIR)
      Fail(FillIn(Tr("Files", "ファイル「%1」がありません。"), {p.string()}));
    Fail(FillIn(
        Tr("Files", "ファイル「%1」を開けません (読み取りが許可されていない可能性があります)。"),
        {p.string()}));
  }
  struct stat st{};
  if (::fstat(fd.Get(), &st) != 0)
    Fail(FillIn(Tr("Files", "ファイル「%1」の種類を調べられません (%2)。"),
                {p.string(), std::strerror(errno)}));
  if (S_ISDIR(st.st_mode))
    Fail(FillIn(Tr("Files", "「%1」はフォルダです。ファイルではありません。"), {p.string()}));
  if (!S_ISREG(st.st_mode)) Fail(NotAFile(p, st.st_mode, Tr("Files", "読み込めません")));
  if (st.st_size > static_cast<off_t>(kMaxReadBytes)) Fail(TooLarge(p));

  // Read one byte past the limit, so a file that grew after fstat is refused as well.
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (bytes.size() > kMaxReadBytes) Fail(TooLarge(p));
      bytes.resize(std::min(bytes.size() * 2, kMaxReadBytes + 1));
    }
    ssize_t n = ::read(fd.Get(), bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      Fail(FillIn(Tr("Files", "ファイル「%1」の読み取り中にエラーが起きました (%2)。"),
                  {p.string(), std::strerror(errno)}));
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  if (filled > kMaxReadBytes) Fail(TooLarge(p));
  bytes.resize(filled);
  return bytes;
}

void WriteFileAtomically(const std::string& utf8Path, std::string_view bytes) {
  fs::path target = FinalTarget(fs::path(utf8Path));
  fs::path folder = target.parent_path();
  std::error_code ec;
  if (!fs::is_directory(folder.empty() ? fs::path(".") : folder, ec))
    Fail(FillIn(Tr("Files", "フォルダ「%1」がありません。ファイル「%2」を保存できません。"),
                {folder.string(), target.string()}));
  if (fs::is_directory(target, ec))
    Fail(FillIn(Tr("Files", "「%1」はフォルダです。ファイルとして保存できません。"),
                {target.string()}));
  // Renaming over a pipe or a device would put a plain file in its place.
  struct stat st{};
  if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    Fail(NotAFile(utf8Path, st.st_mode, Tr("Files", "保存できません")));
  // Renaming would replace a write-protected file anyway; the user protected it on purpose.
  // The owner's write bit counts even for root, who passes every access check.
  fs::file_status old = fs::status(target, ec);
  bool replacing = !ec && fs::exists(old);
  if (replacing && (::access(target.c_str(), W_OK) != 0 ||
                    (old.permissions() & fs::perms::owner_write) == fs::perms::none))
    Fail(FillIn(Tr("Files", "ファイル「%1」は書き込みが禁止されているため保存できません。"),
                {target.string()}));

  // First, so that the room they take is free for this save.
  RemoveStaleTemporaries(target);

  TemporaryFile temp(TemporaryBeside(target));
  // O_EXCL: never write through something already lying at the temporary's name.
  FileDescriptor fd(::open(temp.path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!fd.Valid())
    Fail(FillIn(Tr("Files", "フォルダ「%1」に書き込めません。ファイル「%2」を保存できません。"),
                {folder.string(), target.string()}));
  temp.Created();
  const char* at = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd.Get(), at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      Fail(FillIn(Tr("Files", "ファイル「%1」の書き込みに失敗しました "
                              "(ディスクの空きが足りない可能性があります)。"),
                  {target.string()}));
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  // Keep the permissions the user gave the previous file.
  if (replacing)
    ::fchmod(fd.Get(), static_cast<mode_t>(old.permissions() & fs::perms::mask));
  // On disk before the rename, so a power cut leaves the old file or the whole new one.
  if (::fsync(fd.Get()) != 0 || fd.Close() != 0)
    Fail(FillIn(Tr("Files", "ファイル「%1」の書き込みを完了できませんでした。"),
                {target.string()}));

  fs::rename(temp.path(), target, ec);
  if (ec)
    Fail(FillIn(Tr("Files", "ファイル「%1」を新しい内容で置き換えられませんでした (%2)。"),
                {target.string(), ec.message()}));
  temp.Keep();
  if (int error = SyncFolder(folder); error != 0)
    Fail(FillIn(Tr("Files", "ファイル「%1」は置き換えましたが、フォルダの内容をディスクに"
                            "書き込めたか確かめられませんでした (%2)。"),
                {target.string(), std::strerror(error)}));
}

void WithFolderLock(const std::string& utf8Path, const std::function<void()>& body) {
  fs::path folder = fs::path(utf8Path).parent_path();
  FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Valid())
    while (::flock(fd.Get(), LOCK_EX) != 0 && errno == EINTR) {
    }
  body();  // the lock goes with the descriptor, also when body throws
}

std::string SetDamagedFileAside(const std::string& utf8Path,
                                std::initializer_list<const char*> companions) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    std::string aside = utf8Path + ".壊れ" + (n == 1 ? "" : std::to_string(n));
    if (std::any_of(companions.begin(), companions.end(),
                    [&](const char* suffix) { return fs::exists(aside + suffix, ec); }))
      continue;
    // Never over a file kept aside before, not even one another copy is keeping just now.
    if (::renameat2(AT_FDCWD, utf8Path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      for (const char* suffix : companions)
        if (fs::exists(utf8Path + suffix, ec)) fs::rename(utf8Path + suffix, aside + suffix, ec);
      return aside;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

std::string PathUnder(const std::string& folder, const std::string& sub) {
  std::string path = folder + sub;
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}
