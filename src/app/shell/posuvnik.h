#pragma once
// Scroll bars of the boxes that show the core's lines (the program memory,
// the known commands), drawn in plain opaque fills. The style's own drawing
// blends gradients and half-transparent lines, and Qt hands every blend of
// about a hundred rows or more to a pool of threads: for the console's tall
// scroll bar, on screen from the first frame and drawn again as memory
// grows, starting those threads and handing the rows over cost more than
// the drawing itself. Where the parts lie (and so what a click hits) stays
// the style's.
class QAbstractScrollArea;

namespace vokin {

void JednoduchePosuvniky(QAbstractScrollArea* oblast);

}  // namespace vokin
