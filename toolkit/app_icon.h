#pragma once
// The game's icon, two karuta cards, drawn at any square size. The build draws the
// installed icon files with it, and the running game gives it to its windows.
#include <QIcon>
#include <QImage>

namespace tk {

// The icon at `size` x `size` pixels, drawn afresh so that small sizes keep clean edges.
QImage DrawAppIcon(int size);

// The icon at the sizes a task bar and a window frame ask for.
QIcon AppIcon();

}  // namespace tk
