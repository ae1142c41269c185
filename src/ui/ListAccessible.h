#pragma once
// A drop-down list for a screen reader: named by what it chooses (its
// label), its current entry as its value. Qt's own list on Linux takes the
// current entry as its name, which does not say what the list is for.
// Installed once for the program; a list without a name of its own keeps
// the entry as its name.
void InstallListAccessibleFactory();
