// A stand-in for the system's uiautomationcore.dll, for the Windows tests:
// it answers what the program asks of UI Automation as if a screen reader
// were listening, and writes each notification the program raises, one line
// of UTF-8 each, to the file TALLYVANE_UIA_RECORD names. The program's
// speech on Windows is checked from what arrives here.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Record(const char* kind, const wchar_t* text) {
  const char* path = std::getenv("TALLYVANE_UIA_RECORD");
  if (!path) return;
  std::string utf8;
  if (text) {
    const int length = static_cast<int>(SysStringLen(const_cast<BSTR>(text)));
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0,
                                          nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(bytes));
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), bytes, nullptr,
                        nullptr);
  }
  if (std::FILE* file = std::fopen(path, "ab")) {
    std::fprintf(file, "%s\t%s\n", kind, utf8.c_str());
    std::fclose(file);
  }
}

}  // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening() { return TRUE; }

__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, void*) {
  Record("root", nullptr);
  return 0;
}

__declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND, void** provider) {
  if (provider) *provider = nullptr;
  return E_NOTIMPL;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(void*, int, VARIANT, VARIANT) {
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(void*, int) {
  return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(void*, int, int, BSTR display, BSTR) {
  Record("notification", display);
  return S_OK;
}

}  // extern "C"
