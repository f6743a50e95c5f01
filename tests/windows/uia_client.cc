// A stand-in screen reader for the Windows tests: it waits for the window
// titled "Tallyvane" and asks it for its UI Automation root, as a screen
// reader does on finding a window; from then on the program raises its
// notifications. Usage: uia_client (ends with 0 once asked, 1 after 60 s)
#include <windows.h>

int main() {
  constexpr LPARAM kUiaRootObjectId = -25;
  for (int i = 0; i < 6000; ++i) {
    if (HWND window = FindWindowW(nullptr, L"Tallyvane")) {
      DWORD_PTR result = 0;
      SendMessageTimeoutW(window, WM_GETOBJECT, 0, kUiaRootObjectId,
                          SMTO_ABORTIFHUNG, 5000, &result);
      return 0;
    }
    Sleep(10);
  }
  return 1;
}
