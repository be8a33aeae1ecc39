#pragma once
// The small 16 x 16 pictures of the speed buttons, each with a normal and a greyed image.

namespace tk {
class SpeedButton;
}

void SetTableGlyph(tk::SpeedButton* button);      // a small table of results
void SetStopwatchGlyph(tk::SpeedButton* button);  // pause
void SetPrinterGlyph(tk::SpeedButton* button);
void SetBinGlyph(tk::SpeedButton* button);        // erase all results
void SetFarewellGlyph(tk::SpeedButton* button);   // close a panel: an open door
