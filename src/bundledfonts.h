// SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
//
// SPDX-License-Identifier: MIT

#ifndef BUNDLEDFONTS_H
#define BUNDLEDFONTS_H

// Where the toolkit sees no system fonts (the browser), the program carries PT Sans itself and
// makes it the default font too, at the size a desktop gives texts that name no font.
// Returns false if a face could not be registered.
bool useBundledFonts();

#endif
