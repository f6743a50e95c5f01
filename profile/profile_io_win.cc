// Windows: wide paths throughout (any folder name, whatever the ANSI code
// page), a temporary file beside the settings file, flushed and given the
// old file's attributes, then put in its place in one step by MoveFileExW
// with write-through. (ReplaceFileW would keep the old ACL too, but leaves
// backup files behind where it fails; the file in the program's folder
// takes the folder's ACL either way.)
#define _CRT_RAND_S
#define NOMINMAX
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "profile/profile_io.h"
#include "profile/profile_io_system.h"

namespace tallyvane {

namespace {

class Handle {
 public:
  explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return h_; }
  bool ok() const { return h_ != INVALID_HANDLE_VALUE; }
  bool Close() {
    const HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    return h == INVALID_HANDLE_VALUE || CloseHandle(h) != 0;
  }

 private:
  HANDLE h_;
};

// What tells us that another program wrote the file since we read it.
struct FileState {
  bool exists = false;
  ULONGLONG size = 0;
  FILETIME written{};
  DWORD attributes = 0;

  bool operator==(const FileState& o) const {
    return exists == o.exists && size == o.size &&
           written.dwLowDateTime == o.written.dwLowDateTime &&
           written.dwHighDateTime == o.written.dwHighDateTime;
  }
};

FileState StateOf(const std::wstring& path) {
  FileState s;
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
    return s;
  }
  s.exists = true;
  s.size = (ULONGLONG{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
  s.written = data.ftLastWriteTime;
  s.attributes = data.dwFileAttributes;
  return s;
}

ProfileRead ReadOpenFile(HANDLE h, std::string& content,
                         std::size_t max_bytes) {
  // Pipes, consoles and devices read as no file at all.
  if (GetFileType(h) != FILE_TYPE_DISK) return ProfileRead::kMissing;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(h, &size) || size.QuadPart < 0) {
    return ProfileRead::kFailed;
  }
  return ReadWithinLimit(
      static_cast<std::uint64_t>(size.QuadPart),
      [h](char* buffer, std::size_t count) -> std::ptrdiff_t {
        DWORD n = 0;
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(count, 1 << 20));
        if (!ReadFile(h, buffer, chunk, &n, nullptr)) return -1;
        return static_cast<std::ptrdiff_t>(n);
      },
      content, max_bytes);
}

ProfileRead ReadPath(const std::wstring& path, std::string& content,
                     std::size_t max_bytes) {
  const Handle h(
      CreateFileW(path.c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h.ok()) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
      return ProfileRead::kMissing;
    }
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      return ProfileRead::kMissing;
    }
    return ProfileRead::kFailed;
  }
  return ReadOpenFile(h.get(), content, max_bytes);
}

bool WriteAll(HANDLE h, std::string_view content) {
  return WriteWhole(
      content, [h](const char* data, std::size_t count) -> std::ptrdiff_t {
        DWORD n = 0;
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(count, 1 << 20));
        if (!WriteFile(h, data, chunk, &n, nullptr)) return -1;
        return static_cast<std::ptrdiff_t>(n);
      });
}

// Names match as Windows matches them: without regard to case.
bool IsOurTempName(std::wstring_view name, std::wstring_view base) {
  return name.size() >= base.size() &&
         CompareStringOrdinal(name.data(), static_cast<int>(base.size()),
                              base.data(), static_cast<int>(base.size()),
                              TRUE) == CSTR_EQUAL &&
         HasTempSuffix<wchar_t>(name, base.size());
}

// Removes what earlier writes that were killed left beside the file.
void RemoveLeftovers(const std::filesystem::path& path) {
  const std::wstring base = path.filename().native();
  const std::wstring pattern =
      (path.parent_path() /
       (base + std::wstring(kTempMark.begin(), kTempMark.end()) + L"*"))
          .native();
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if ((found.dwFileAttributes &
         (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
        IsOurTempName(found.cFileName, base)) {
      DeleteFileW((path.parent_path() / found.cFileName).c_str());
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

// Puts `temp` in the place of `path`. A program that holds the file open
// without letting others replace it (a virus scanner, an indexer) usually
// lets go within moments: a few tries before giving up.
// `held_open` tells that it failed only because another program holds the
// file open.
bool PutInPlace(const std::wstring& temp, const std::wstring& path, bool exists,
                bool& held_open) {
  held_open = false;
  for (int attempt = 0; attempt < 10; ++attempt) {
    const DWORD flags =
        MOVEFILE_WRITE_THROUGH | (exists ? MOVEFILE_REPLACE_EXISTING : 0);
    const bool done = MoveFileExW(temp.c_str(), path.c_str(), flags) != 0;
    if (done) return true;
    const DWORD error = GetLastError();
    if (error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION &&
        error != ERROR_UNABLE_TO_REMOVE_REPLACED &&
        error != ERROR_ACCESS_DENIED) {
      return false;
    }
    held_open = true;
    Sleep(30);
  }
  return false;
}

// The whole new content over the old, in the file itself, flushed: what the
// system's own profile functions do, for a file that another program (an
// editor, a sync tool) holds open while letting others write it. Fails
// where that program does not share writing.
bool WriteInPlace(const std::wstring& path, std::string_view content) {
  Handle h(CreateFileW(path.c_str(), GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h.ok() || GetFileType(h.get()) != FILE_TYPE_DISK) return false;
  bool ok = WriteAll(h.get(), content) && SetEndOfFile(h.get()) != 0 &&
            FlushFileBuffers(h.get()) != 0;
  return h.Close() && ok;
}

}  // namespace

void FillRandom(unsigned char* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    unsigned int v = 0;
    if (rand_s(&v) != 0) v = GetTickCount() ^ (GetCurrentProcessId() << 8);
    bytes[i] = static_cast<unsigned char>(v >> 8);
  }
}

std::string_view NativeNewLine() { return "\r\n"; }

ProfileRead ReadFileBytes(const std::filesystem::path& path,
                          std::string& content, std::size_t max_bytes) {
  return ReadPath(path.native(), content, max_bytes);
}

struct Replacement::State {
  std::filesystem::path file;
  std::wstring path;
  FileState before;
  std::wstring temp;  // made and not yet moved, or empty
};

Replacement::Replacement(const std::filesystem::path& path)
    : state_(std::make_unique<State>()) {
  state_->file = path;
  state_->path = path.native();
  state_->before = StateOf(state_->path);
}

Replacement::~Replacement() {
  if (!state_->temp.empty()) DeleteFileW(state_->temp.c_str());
}

// A read-only file, a folder or a device is not ours to replace.
bool Replacement::Allowed() const {
  return !state_->before.exists ||
         (state_->before.attributes &
          (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY |
           FILE_ATTRIBUTE_DEVICE)) == 0;
}

bool Replacement::Exists() const { return state_->before.exists; }

bool Replacement::ReadOld(std::string& content, bool&, std::size_t max_bytes) {
  return ReadPath(state_->path, content, max_bytes) == ProfileRead::kRead;
}

bool Replacement::WriteTemporary(std::string_view content) {
  State& s = *state_;
  const std::wstring temp = s.path + TempSuffix<wchar_t>();
  Handle out(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!out.ok()) return false;
  s.temp = temp;
  bool ok = WriteAll(out.get(), content) && FlushFileBuffers(out.get()) != 0;
  // Closed before it is moved or removed.
  ok = out.Close() && ok;
  if (ok && s.before.exists) {
    // Hidden, archive and the like, as the old file had them.
    SetFileAttributesW(temp.c_str(), s.before.attributes);
  }
  return ok;
}

bool Replacement::ChangedSinceRead() const {
  return !(StateOf(state_->path) == state_->before);
}

bool Replacement::PutInPlace(std::string_view content) {
  State& s = *state_;
  bool held_open = false;
  if (tallyvane::PutInPlace(s.temp, s.path, s.before.exists, held_open)) {
    s.temp.clear();
    return true;
  }
  DeleteFileW(s.temp.c_str());
  s.temp.clear();
  return held_open && s.before.exists && WriteInPlace(s.path, content);
}

void Replacement::RemoveLeftovers() {
  tallyvane::RemoveLeftovers(state_->file);
}

}  // namespace tallyvane
