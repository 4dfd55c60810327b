// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef BUNDLEDFONTS_H
#define BUNDLEDFONTS_H

// Where the toolkit sees no system fonts (the browser), the program carries PT Sans itself, in a copy
// the build cuts down to the window's characters and names anew, stands it in for PT Sans and the
// style sheets' Trebuchet MS, and makes it the default font too, at the size a desktop gives texts
// that name no font. Returns false if a face could not be registered.
bool useBundledFonts();

#endif
