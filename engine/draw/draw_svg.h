#pragma once

#include "draw/backend.h"

namespace plotwerk {

namespace nqv {
class ostream;
}

/// The back-end that writes a replayed display list as an SVG document. Implemented in vector/svg/.
class DrawSVG : public virtual Backend {
public:
    /// `source` is the display list about to be replayed. `parent` is null for a document, and for a symbol the writer
    /// that it will be merged into. The caller ends the writer with `destroy`.
    static DrawSVG* create(MetaDraw* source, DrawSVG* parent);
    void destroy() { delete this; }

    /// Writes the finished document. Called once, on a writer without a parent.
    virtual bool outSVG(nqv::ostream& out) = 0;
};

}  // namespace plotwerk
