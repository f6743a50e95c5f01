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

#include "profile/profile_file.h"
#include "profile/profile_io.h"

namespace tallyvane {

namespace {

constexpr std::wstring_view kTempMark = L".tmp-";
constexpr std::size_t kTempRandomDigits = 16;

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

ProfileRead ReadOpenFile(HANDLE h, std::string& content) {
  content.clear();
  // Pipes, consoles and devices read as no file at all.
  if (GetFileType(h) != FILE_TYPE_DISK) return ProfileRead::kMissing;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(h, &size) || size.QuadPart < 0 ||
      static_cast<unsigned long long>(size.QuadPart) > kMaxProfileBytes) {
    return ProfileRead::kFailed;
  }
  content.resize(static_cast<std::size_t>(size.QuadPart));
  std::size_t done = 0;
  for (;;) {
    if (done == content.size()) {
      if (content.size() > kMaxProfileBytes) return ProfileRead::kFailed;
      content.resize(content.size() + 4096);
    }
    DWORD n = 0;
    if (!ReadFile(h, content.data() + done,
                  static_cast<DWORD>(content.size() - done), &n, nullptr)) {
      return ProfileRead::kFailed;
    }
    if (n == 0) break;
    done += n;
  }
  if (done > kMaxProfileBytes) return ProfileRead::kFailed;
  content.resize(done);
  return ProfileRead::kRead;
}

ProfileRead ReadPath(const std::wstring& path, std::string& content) {
  content.clear();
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
  const ProfileRead result = ReadOpenFile(h.get(), content);
  if (result != ProfileRead::kRead) content.clear();
  return result;
}

bool WriteAll(HANDLE h, std::string_view content) {
  std::size_t done = 0;
  while (done < content.size()) {
    DWORD n = 0;
    const DWORD chunk = static_cast<DWORD>(
        std::min<std::size_t>(content.size() - done, 1 << 20));
    if (!WriteFile(h, content.data() + done, chunk, &n, nullptr) || n == 0) {
      return false;
    }
    done += n;
  }
  return true;
}

std::wstring RandomDigits() {
  std::wstring digits;
  for (std::size_t i = 0; i < kTempRandomDigits / 8; ++i) {
    unsigned int v = 0;
    if (rand_s(&v) != 0) v = GetTickCount() ^ (GetCurrentProcessId() << 8);
    for (int k = 0; k < 8; ++k) {
      digits.push_back(L"0123456789abcdef"[(v >> (4 * k)) & 15]);
    }
  }
  return digits;
}

bool IsOurTempName(std::wstring_view name, std::wstring_view base) {
  const std::size_t prefix = base.size() + kTempMark.size();
  if (name.size() != prefix + kTempRandomDigits ||
      CompareStringOrdinal(name.data(), static_cast<int>(base.size()),
                           base.data(), static_cast<int>(base.size()),
                           TRUE) != CSTR_EQUAL ||
      name.substr(base.size(), kTempMark.size()) != kTempMark) {
    return false;
  }
  for (std::size_t i = prefix; i < name.size(); ++i) {
    const wchar_t c = name[i];
    if (!((c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f'))) return false;
  }
  return true;
}

// Removes what earlier writes that were killed left beside the file.
void RemoveLeftovers(const std::filesystem::path& path) {
  const std::wstring base = path.filename().native();
  const std::wstring pattern =
      (path.parent_path() / (base + std::wstring(kTempMark) + L"*")).native();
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

bool TryUpdate(const std::filesystem::path& file,
               const std::function<std::string(std::string_view)>& update,
               bool& changed) {
  changed = false;
  const std::wstring path = file.native();
  const FileState before = StateOf(path);
  std::string old;
  if (before.exists) {
    // A read-only file, a folder or a device is not ours to replace.
    if (before.attributes &
        (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY |
         FILE_ATTRIBUTE_DEVICE)) {
      return false;
    }
    // Never write over content that could not be read: it would be lost.
    if (ReadPath(path, old) != ProfileRead::kRead) return false;
  }
  const std::string content = update(old);
  // A file the program would refuse to read next time is never written.
  if (content.size() > kMaxProfileBytes) return false;

  const std::wstring temp = path + std::wstring(kTempMark) + RandomDigits();
  Handle out(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!out.ok()) return false;
  bool ok = WriteAll(out.get(), content) && FlushFileBuffers(out.get()) != 0;
  // Closed before it is moved or removed.
  ok = out.Close() && ok;
  if (ok && before.exists) {
    // Hidden, archive and the like, as the old file had them.
    SetFileAttributesW(temp.c_str(), before.attributes);
  }
  bool held_open = false;
  if (ok) {
    changed = !(StateOf(path) == before);
    ok = !changed && PutInPlace(temp, path, before.exists, held_open);
  }
  if (!ok) {
    DeleteFileW(temp.c_str());
    if (!held_open || !before.exists) return false;
    if (!WriteInPlace(path, content)) return false;
  }
  RemoveLeftovers(file);
  return true;
}

}  // namespace

std::string_view NativeNewLine() { return "\r\n"; }

ProfileRead ReadProfileBytes(const std::filesystem::path& path,
                             std::string& content) {
  return ReadPath(path.native(), content);
}

bool UpdateProfileBytes(
    const std::filesystem::path& path,
    const std::function<std::string(std::string_view)>& update) {
  bool changed = false;
  if (TryUpdate(path, update, changed)) return true;
  return changed && TryUpdate(path, update, changed);
}

}  // namespace tallyvane
