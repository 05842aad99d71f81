// SPDX-License-Identifier: GPL-3.0-or-later
// Menu items that tell a screen reader their shortcuts.
#pragma once

// From now on a menu item with a shortcut gives screen readers its shortcut as the shortcut, "Ctrl+N" beside
// "Nová hra". Qt hands a screen reader the shortcut as the whole key binding, which Orca reads as the mnemonics'
// path and never speaks; the binding here is in the mnemonic;path;shortcut form Orca reads.
void tellMenuShortcutsToScreenReaders();
