#pragma once
// Toolbar and window icons: the desktop theme's where one fits, drawn here
// otherwise, so the toolbar reads the same on every desktop.
#include <QIcon>

enum class ToolIcon { Open, Save, PrintPreview, Print, ScaleInfo, GuitarNeck, AllScaleNotes, Help, App };

QIcon MakeToolIcon(ToolIcon which);
