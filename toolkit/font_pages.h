#pragma once
// The pages of the font files that the process has read stay mapped into it after their
// glyphs have been rendered and kept: a few hundred characters of six Japanese faces,
// scattered through files of 5 to 20 MB, leave most of each file resident. Releasing them
// gives that memory back; the files stay in the system's page cache, and a glyph rendered
// later reads its pages in again.

namespace tk {

// Drops this process's pages of the font files it has mapped read-only.
void ReleaseFontFilePages();
// Kilobytes of font files resident in this process (for checks and benchmarks).
long ResidentFontFileKb();

}  // namespace tk
