#pragma once
// Where an executable's icon comes from on a Linux desktop: the desktop
// entry whose Exec or TryExec names the executable, and that entry's Icon
// looked up in the icon theme (hicolor) under $XDG_DATA_HOME and
// $XDG_DATA_DIRS, then in the pixmaps folders. PNG and SVG icons are read
// (SVG through Qt's image-format plugin, drawn at the wanted size).
//
// Threads: any; reads files only.

#include <QImage>
#include <QSize>
#include <QString>

namespace corvane {

// The icon file for the executable at about the wanted size (the nearest
// size the theme has, larger preferred); empty when none is found.
QString find_executable_icon(const QString& executable, const QSize& wanted);

// The icon in the file; a vector icon is drawn at the wanted size. Null when
// the file cannot be read.
QImage load_icon(const QString& file, const QSize& wanted);

}  // namespace corvane
