// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#include <windows.h>

// Stays on the Wine prefix's desktop until its standard input is closed, having written a byte to
// its standard output once it is there. Wine ends a desktop's own process about a second after the
// last program on it has gone and starts it again for the next, which a test that runs a process
// for every row would pay for at each of them, and more than a second of it on a busy machine.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    GetDesktopWindow();
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "1", 1, &written, nullptr);
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    char byte;
    DWORD read = 1;
    while (read > 0 && ReadFile(input, &byte, 1, &read, nullptr))
        continue;
    return 0;
}
