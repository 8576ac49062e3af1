#pragma once
// Measures the summaries' printouts take of a drawing surface (a print job on
// paper, the recorder in tests), in twips.
namespace platform {
class Surface;
}

namespace summaries {

// The height of a line of text in the surface's current font, measured as a
// printer does.
double altezzaRiga(const platform::Surface &s);
// The average character width of the current font: the widths of the small
// letters and the blank weighted by their frequency in text, as fonts state
// their average width, measured with the surface's own metrics.
double larghezzaMedia(const platform::Surface &s);

} // namespace summaries
