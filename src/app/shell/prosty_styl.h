#pragma once
// The plain style of the boxes that show the core's lines (the program
// memory, the known commands): their frame and scroll bars drawn in fills of
// one opaque colour, in the style's colours. The style's own drawing blends
// gradients and half-transparent lines, and Qt hands every blend of about a
// hundred rows or more to a pool of threads: for the console's tall scroll
// bar, on screen from the first frame and drawn again as memory grows,
// starting those threads and handing the rows over cost more than the
// drawing itself. Where the parts lie (and so what a click hits) stays the
// style's.
class QAbstractScrollArea;

namespace vokin {

void NastavProstyStyl(QAbstractScrollArea* oblast);

}  // namespace vokin
