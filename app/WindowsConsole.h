#pragma once

#include <string>
#include <vector>

namespace morvane {

// What the command line needs of Windows' console, in one place; on other
// systems each of these does the plain thing.

// The program's arguments after its name, as UTF-8 text. Windows hands
// `argv` over in the system's code page, which cannot hold every folder
// name, so there they are read again from the wide command line.
std::vector<std::string> ArgumentsAsText(int argc, char** argv);

// Makes a Windows console show the UTF-8 text that the program prints and
// obey the terminal control sequence that erases the progress line.
void PrepareConsole();

// Whether to keep the window open at the end, given how many processes the
// console has attached: only this one when Explorer started the program for
// a dropped track, so the console closes with it; more when a console's
// shell started it; none without a console.
bool ShouldWaitForKey(unsigned long consoleProcesses);

// On Windows, waits for a key when ShouldWaitForKey says so.
void WaitForKeyWhenAlone();

}  // namespace morvane
