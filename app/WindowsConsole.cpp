/*
 * Reads the program's arguments as UTF-8, sets the console up for UTF-8 output, and holds a
 * console window open until a key is pressed. On Windows these go through the Win32 console and
 * shell calls; elsewhere the arguments are copied from argv and the other two do nothing.
 */
#include "app/WindowsConsole.h"

#ifdef _WIN32
#include <conio.h>
#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>
#endif

#include <iostream>

#include "model/Errors.h"

namespace morvane {

#ifdef _WIN32
namespace {

std::string Utf8FromWide(const wchar_t* wide) {
  // With length -1 the size includes the terminating zero: "abc" gives 4, and pop_back leaves 3.
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) throw UsageError("an argument is not valid Unicode text");
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
  text.pop_back();  // the terminating zero
  return text;
}

}  // namespace

std::vector<std::string> ArgumentsAsText(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) throw UsageError("cannot read the command line");
  std::vector<std::string> arguments;
  try {
    for (int i = 1; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
  } catch (...) {
    // The array from CommandLineToArgvW must be released with LocalFree, also when a conversion
    // throws.
    LocalFree(wide);
    throw;
  }
  LocalFree(wide);
  return arguments;
}

void PrepareConsole() {
  SetConsoleOutputCP(CP_UTF8);
  const HANDLE errorOutput = GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  // Fails when the error output is redirected to a file or pipe, which has no mode to change.
  if (GetConsoleMode(errorOutput, &mode) != 0) {
    SetConsoleMode(errorOutput, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  }
}

void WaitForKeyWhenAlone() {
  // Two slots are enough, because a list that does not fit still returns the full process count.
  DWORD processes[2];
  if (!ShouldWaitForKey(GetConsoleProcessList(processes, 2))) return;
  std::cout.flush();
  std::cerr << "Press a key to close this window.\n";
  _getch();
}
#else
std::vector<std::string> ArgumentsAsText(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void PrepareConsole() {}

void WaitForKeyWhenAlone() {}
#endif

bool ShouldWaitForKey(unsigned long consoleProcesses) { return consoleProcesses == 1; }

}  // namespace morvane
