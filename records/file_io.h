#pragma once
// Whole-file reading and writing for the game's data files. Paths are UTF-8, as the file
// names on disk are. Errors are std::runtime_error with a Japanese message naming the file.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// The folder followed by sub, each "\" of either turned into "/": how the game names a file
// under its start folder ("\\音源\\yomu.wav").
std::string PathUnder(const std::string& folder, const std::string& sub);

// True when the path names something that exists (a link counts when its target does).
bool FileExists(const std::string& utf8Path);

// Empty when the path names a regular file (a symbolic link to one counts) or nothing at
// all; otherwise why it is no file to open, in the words reading uses. Only asks what the
// path names: never opens it, so a named pipe cannot make it wait.
std::string WhyNotAFile(const std::string& utf8Path);

// The largest file ReadFileBytes reads: 8 MiB, far above any file the game writes or ships,
// so a damaged or wrong file cannot fill the memory.
inline constexpr std::size_t kMaxReadBytes = std::size_t{8} << 20;

// All bytes of the file; every data file of the game is read through here. Only a regular
// file is read (a symbolic link to one counts); a folder, a named pipe or a device is an
// error, found without waiting for a pipe's writer. A file larger than kMaxReadBytes is an
// error and is not read.
std::string ReadFileBytes(const std::string& utf8Path);

// Replaces the file by `bytes` so that it is never seen half written: the bytes go to a
// temporary file ".<name>.tmp-<pid>-<n>" in the same folder, are flushed to disk, and the
// temporary is renamed over the target (and the folder flushed), so a power cut leaves the
// old file or the new one. When the path is a symbolic link, the file at the end of its
// links is replaced and the link stays; a folder, a named pipe or a device there is
// refused and left as it is, as reading refuses it. The previous file's permissions are
// kept; a write-protected file is refused, even for root. Temporaries left by an interrupted
// earlier save of the same file are removed. On failure the temporary is removed and the
// previous file stays as it was. Never creates a folder.
void WriteFileAtomically(const std::string& utf8Path, std::string_view bytes);

// Runs `body` holding an exclusive lock on the folder that holds `utf8Path`, waiting while
// another copy of the game holds it: copies that read a file, merge into it and write it
// back then do so one after the other. The folder is locked rather than the file, as a
// save replaces the file. Without the folder `body` runs unlocked (and its save fails).
void WithFolderLock(const std::string& utf8Path, const std::function<void()>& body);

// Renames a damaged file to "<name>.壊れ", or "<name>.壊れ2" and so on when that is taken,
// so that it is kept and never written over; returns the new path, or empty when it could
// not be renamed. Files that belong to it ("<name>" + each companion suffix, such as a
// database's log) go beside it under the new name, which none of theirs may hold yet.
std::string SetDamagedFileAside(const std::string& utf8Path,
                                std::initializer_list<const char*> companions = {});
