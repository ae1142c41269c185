#pragma once
// The entries of the form's lists (keys, pattern names, scale types, modes,
// sounds) as the user's language shows them. The tables keep the English
// names, which every file, export, printout and the command line use; only
// what the lists show is translated.
#include <QString>

QString ShownListText(const char* strText);
