#ifndef BENCHWINDOWS_H
#define BENCHWINDOWS_H

#include <memory>

class QMainWindow;

// The floor is the cheapest window that looks like the quiz from outside: same size, same sheet.
enum class WindowKind { Floor, Quiz };

const char *windowKindName(WindowKind kind);
bool parseWindowKind(const char *name, WindowKind *kind);

// Sets up the application the way the quiz's main() does, before and after QApplication exists.
void prepareApplicationAttributes();
void prepareApplicationFonts();

std::unique_ptr<QMainWindow> buildWindow(WindowKind kind);

#endif
