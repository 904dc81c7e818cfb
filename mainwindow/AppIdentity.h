// SPDX-License-Identifier: AGPL-3.0-or-later
// The program's name, desktop entry and icon, as the application object
// tells them to the window system.
#pragma once

namespace tavorin {

// The title of the program's own message boxes.
inline constexpr const char* ApplicationTitle = "Tavorin";

// Sets the application name "Tavorin" and the desktop entry "tavorin", and
// starts decoding the icon. No display name is set: a window system appends
// it to every window title (" — Tavorin"), and the titles are to read
// exactly as their captions.
void SetApplicationIdentity();

// Gives the program's icon to every window that has none of its own. The
// main window sets its own; its dialogs take it from their owner.
void SetApplicationIcon();

}  // namespace tavorin
